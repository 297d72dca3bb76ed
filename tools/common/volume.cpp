#include "tools/common/volume.h"

#include <numeric>
#include <sstream>

#include "base/bytes.h"
#include "tools/common/host_files.h"

namespace ovi::tools {
namespace {

constexpr uint32_t kBlockSize = 4096;
constexpr uint8_t kErased = 0xFF;

// Readable, memory-mapped, erased to ones, aligned to 8 bytes.
constexpr uint32_t kVolumeAttributes = 0x00030C06;
// The header's and the data's "valid" bits, which are cleared to be set on such a volume.
constexpr uint8_t kFileComplete = 0xF8;
constexpr uint8_t kUncheckedData = 0xAA;

// TRUE END: a driver that the dispatcher may start at once.
const Bytes kNoDependencies = {0x06, 0x08};

Guid ParseGuid(const std::string& text) {
  if (text.size() != Guid::kTextLength) Quit("not a GUID: " + text);
  return Guid::FromText(text.c_str());
}

VolumeFile StartFile(const std::string& kind, const Guid& name) {
  if (kind == "driver") return {name, efi::FileType::Driver, {{efi::SectionType::DxeDependency, kNoDependencies}}};
  if (kind == "application") return {name, efi::FileType::Application, {}};
  if (kind == "data") return {name, efi::FileType::Freeform, {}};
  Quit("unknown kind of volume file: " + kind);
}

template <typename Unit>
Unit ChecksumOf(ByteSpan bytes) {
  const std::vector<Unit> units = ElementsOf<Unit>(bytes);
  return static_cast<Unit>(0u - std::accumulate(units.begin(), units.end(), 0u));
}

efi::Size24 SizeOf(size_t size) {
  if (size >= efi::Size24::kMax) Quit("a volume file must be smaller than 16 MiB");
  return efi::Size24::From(size);
}

Bytes PackFile(const VolumeFile& file) {
  const Bytes sections = PackSections(file.sections);
  efi::FileHeader header{.name = file.name, .type = file.type, .size = SizeOf(sizeof(header) + sections.size())};
  header.header_checksum = ChecksumOf<uint8_t>(BytesOf(header));
  header.data_checksum = kUncheckedData;
  header.state = kFileComplete;
  return ByteWriter().Write(header).Append(sections).Finish();
}

}  // namespace

std::vector<VolumeFile> ReadVolumeList(const std::string& path, const std::string& build_root, Programs programs) {
  const Bytes text = ReadHostFileOrQuit(path);
  std::istringstream words(std::string(text.begin(), text.end()));
  const auto next = [&words] {
    std::string word;
    words >> word;
    return word;
  };
  std::vector<VolumeFile> files;
  const auto add_section = [&](efi::SectionType type, ByteSpan prefix = {}) {
    const std::string source = build_root + "/" + next();
    if (files.empty()) Quit(path + ": a section stands before the first file");
    if (type == efi::SectionType::Pe32 && programs == Programs::LeaveOut) return;
    files.back().sections.push_back({type, ByteWriter().Append(prefix).Append(ReadHostFileOrQuit(source)).Finish()});
  };
  for (std::string word = next(); !word.empty(); word = next()) {
    if (word.starts_with('#')) {
      std::getline(words, word);
    } else if (word == "program") {
      add_section(efi::SectionType::Pe32);
    } else if (word == "raw") {
      add_section(efi::SectionType::Raw);
    } else if (word == "freeform") {
      add_section(efi::SectionType::FreeformGuid, BytesOf(ParseGuid(next())));
    } else {
      files.push_back(StartFile(word, ParseGuid(next())));
    }
  }
  return files;
}

Bytes PackSections(const std::vector<VolumeSection>& sections) {
  ByteWriter out;
  for (const VolumeSection& section : sections) {
    const efi::SectionHeader header{SizeOf(sizeof(header) + section.data.size()), section.type};
    out.AlignTo(efi::SectionHeader::kAlignment).Write(header).Append(section.data);
  }
  return out.Finish();
}

Bytes PackVolume(const std::vector<VolumeFile>& files) {
  constexpr size_t kHeaderSize = efi::kPlainVolumeHeaderSize;
  ByteWriter out;
  out.Fill(kHeaderSize);
  for (const VolumeFile& file : files) out.AlignTo(efi::FileHeader::kAlignment, kErased).Append(PackFile(file));
  out.AlignTo(kBlockSize, kErased);

  efi::VolumeHeader header{.file_system = efi::kFileSystem2Guid,
                           .length = out.size(),
                           .signature = efi::VolumeHeader::kSignature,
                           .attributes = kVolumeAttributes,
                           .header_length = kHeaderSize,
                           .revision = efi::VolumeHeader::kRevision};
  out.Patch(0, header);
  out.Patch(sizeof(header), efi::VolumeBlockRun{static_cast<uint32_t>(out.size() / kBlockSize), kBlockSize});
  header.checksum = ChecksumOf<uint16_t>(out.bytes().first(kHeaderSize));
  out.Patch(0, header);
  return out.Finish();
}

}  // namespace ovi::tools
