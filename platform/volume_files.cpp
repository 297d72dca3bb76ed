#include "platform/volume_files.h"

#include "platform/protocols.h"

namespace ovi {

Result<PoolBytes> ReadVolumeSection(efi::Handle volume, const Guid& file, efi::SectionType type, size_t instance) {
  auto* reader = HandleProtocol<efi::FirmwareVolumeProtocol>(volume);
  if (!reader) return Status::Unsupported;
  void* data = nullptr;
  size_t size = 0;
  uint32_t authentication = 0;
  const Status status = reader->ReadSection(reader, &file, type, instance, &data, &size, &authentication);
  if (Failed(status)) return status;
  return PoolBytes{PoolPtr<uint8_t>(static_cast<uint8_t*>(data)), size};
}

Result<PoolBytes> FvReadFileByGuid(const Guid& file, efi::SectionType type) {
  for (efi::Handle volume : LocateHandles<efi::FirmwareVolumeProtocol>()) {
    Result<PoolBytes> section = ReadVolumeSection(volume, file, type);
    if (section || section.status() == Status::BufferTooSmall) return section;
  }
  return Status::NotFound;
}

}  // namespace ovi
