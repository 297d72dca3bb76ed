#include "tools/capsule/capsule.h"

#include <lzma.h>

#include "base/bytes.h"
#include "platform/board/flash_update.h"
#include "tools/capsule/standard_compression.h"
#include "tools/common/host_files.h"

namespace ovi::tools {
namespace {

constexpr uint16_t kImageOffset = 2048;

Bytes CompressLzma(ByteSpan data) {
  constexpr uint32_t kPreset = 1;
  constexpr size_t kOverhead = 1024;
  lzma_options_lzma options;
  lzma_lzma_preset(&options, kPreset);
  Bytes packed(2 * data.size() + kOverhead);

  lzma_stream stream{};
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) Quit("cannot start the LZMA encoder");
  stream.next_in = data.data();
  stream.avail_in = data.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END) Quit("the LZMA encoder has failed");
  packed.resize(stream.total_out);
  lzma_end(&stream);

  // The encoder leaves the size open, and firmware needs it.
  WriteAt(packed, offsetof(efi::LzmaHeader, unpacked_size), uint64_t{data.size()});
  return packed;
}

}  // namespace

VolumeSection CompressSections(const std::vector<VolumeSection>& sections, efi::CompressionType type) {
  Bytes stream = PackSections(sections);
  const efi::CompressionHeader header{static_cast<uint32_t>(stream.size()), type};
  if (type != efi::CompressionType::None) {
    stream = type == efi::CompressionType::Standard ? CompressStandard(stream) : CompressLzma(stream);
  }
  return {efi::SectionType::Compression, ByteWriter().Write(header).Append(stream).Finish()};
}

VolumeFile FlashDriverFile(Bytes program, std::optional<efi::CompressionType> compression) {
  const VolumeSection plain{efi::SectionType::Pe32, std::move(program)};
  return {efi::kImageFlashDriverFile,
          efi::FileType::Freeform,
          {compression ? CompressSections({plain}, *compression) : plain}};
}

Bytes PackImage(const board::ReleaseStamp& stamp, std::vector<VolumeFile> files) {
  const VolumeSection section{efi::SectionType::Raw, ToVector(BytesOf(stamp))};
  files.insert(files.begin(), {board::ReleaseStamp::kFile, efi::FileType::Freeform, {section}});
  Bytes volume = PackVolume(files);
  board::SealVolume(volume);
  return volume;
}

Bytes PackCapsule(ByteSpan image) {
  const efi::FirmwareCapsuleHeader header{{.guid = efi::kFirmwareCapsuleGuid,
                                           .header_size = kImageOffset,
                                           .image_size = static_cast<uint32_t>(kImageOffset + image.size())},
                                          kImageOffset};
  return ByteWriter().Write(header).AlignTo(kImageOffset).Append(image).Finish();
}

}  // namespace ovi::tools
