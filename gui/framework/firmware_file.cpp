#include "gui/framework/firmware_file.h"

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/protocols.h"
#include "platform/uefi/volume_block.h"
#include "platform/volume_files.h"

namespace ovi {
namespace {

bool GuidMatches(const Guid& file, std::u16string name) {
  std::u16string text = Format(u"%g", file);
  std::erase(text, u'-');
  std::erase(name, u'-');
  const size_t common = std::min(text.size(), name.size());
  return EqualsIgnoringCase(text.substr(0, common), name.substr(0, common));
}

bool UserNameMatches(efi::Handle volume, const Guid& file, std::u16string_view name) {
  const Result<PoolBytes> section = ReadVolumeSection(volume, file, efi::SectionType::UserInterface);
  return section && EqualsIgnoringCase(Utf16InField(section->bytes()), name);
}

Result<PoolBytes> ReadWholeFile(efi::FirmwareVolumeProtocol& reader, const Guid& file) {
  void* data = nullptr;
  size_t size = 0;
  efi::FileType type{};
  uint32_t attributes = 0;
  uint32_t authentication = 0;
  const Status status = reader.ReadFile(&reader, &file, &data, &size, &type, &attributes, &authentication);
  if (Failed(status)) return status;
  return PoolBytes{PoolPtr<uint8_t>(static_cast<uint8_t*>(data)), size};
}

}  // namespace

Result<PoolBytes> ReadNamedFirmwareFile(efi::Handle volume, std::u16string_view name,
                                        std::optional<efi::SectionType> section) {
  auto* reader = HandleProtocol<efi::FirmwareVolumeProtocol>(volume);
  if (!reader) return Status::Unsupported;
  Bytes key(reader->key_size);
  for (;;) {
    efi::FileType type = efi::FileType::All;
    Guid file{};
    uint32_t attributes = 0;
    size_t size = 0;
    const Status status = reader->GetNextFile(reader, key.data(), &type, &file, &attributes, &size);
    if (Failed(status)) return status;
    if (GuidMatches(file, std::u16string(name)) || UserNameMatches(volume, file, name)) {
      return section ? ReadVolumeSection(volume, file, *section) : ReadWholeFile(*reader, file);
    }
  }
}

Result<ByteSpan> MappedVolume(efi::Handle volume) {
  auto* blocks = HandleProtocol<efi::VolumeBlockProtocol>(volume);
  if (!blocks) return Status::Unsupported;
  efi::PhysicalAddress base = 0;
  if (const Status status = blocks->GetPhysicalAddress(blocks, &base); Failed(status)) return status;
  size_t size = 0;
  size_t block_size = 0;
  size_t count = 0;
  for (uint64_t block = 0; Succeeded(blocks->GetBlockSize(blocks, block, &block_size, &count)) && count > 0;
       block += count) {
    size += block_size * count;
  }
  return ByteSpan(reinterpret_cast<const uint8_t*>(base), size);
}

}  // namespace ovi
