// The board's flash part: a raw drive that holds the driver's firmware volume from its first byte.
#pragma once

#include <optional>

#include "platform/memory.h"
#include "platform/uefi/block_io.h"

namespace ovi::board {

// The drive is known by its place on the PCI bus.
inline constexpr uint8_t kFlashPartPciDevice = 0x1E;

class FlashPart {
 public:
  static std::optional<FlashPart> Find();

  uint64_t size() const { return (drive_->media->last_block + 1) * drive_->media->block_size; }

  // Offsets and sizes are multiples of 4 KiB.
  Status Read(uint64_t offset, MutableByteSpan destination) const;
  Status Write(uint64_t offset, ByteSpan data) const;

 private:
  explicit FlashPart(efi::BlockIoProtocol* drive) : drive_(drive) {}

  efi::BlockIoProtocol* drive_;
};

}  // namespace ovi::board
