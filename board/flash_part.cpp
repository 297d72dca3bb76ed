#include "board/flash_part.h"

#include "base/bytes.h"
#include "base/device_path.h"
#include "platform/protocols.h"

namespace ovi::board {

std::optional<FlashPart> FlashPart::Find() {
  const Bytes function_and_device = {0, kFlashPartPciDevice};
  for (efi::Handle handle : LocateHandles<efi::BlockIoProtocol>()) {
    const std::optional<DevicePath> path = DevicePath::OfHandle(handle);
    const std::optional<PathNode> slot = path ? path->Find(efi::path::kPci) : std::nullopt;
    if (slot && SameBytes(slot->data, function_and_device))
      return FlashPart(HandleProtocol<efi::BlockIoProtocol>(handle));
  }
  return std::nullopt;
}

Status FlashPart::Read(uint64_t offset, MutableByteSpan destination) const {
  const efi::BlockIoMedia& media = *drive_->media;
  return drive_->ReadBlocks(drive_, media.media_id, offset / media.block_size, destination.size(), destination.data());
}

Status FlashPart::Write(uint64_t offset, ByteSpan data) const {
  const efi::BlockIoMedia& media = *drive_->media;
  const Status status =
      drive_->WriteBlocks(drive_, media.media_id, offset / media.block_size, data.size(), data.data());
  return Failed(status) ? status : drive_->FlushBlocks(drive_);
}

}  // namespace ovi::board
