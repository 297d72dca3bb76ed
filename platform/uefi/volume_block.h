#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// The storage below a firmware volume.
struct VolumeBlockProtocol {
  static constexpr Guid kGuid = MakeGuid("8F644FA9-E850-4DB1-9CE2-0B44698E8DA4");

  Status (*GetAttributes)(VolumeBlockProtocol* self, uint32_t* attributes);
  Status (*SetAttributes)(VolumeBlockProtocol* self, uint32_t* attributes);
  Status (*GetPhysicalAddress)(VolumeBlockProtocol* self, PhysicalAddress* address);
  // `count` is the number of blocks of that size from `block` on.
  Status (*GetBlockSize)(VolumeBlockProtocol* self, uint64_t block, size_t* size, size_t* count);
  Status (*Read)(VolumeBlockProtocol* self, uint64_t block, size_t offset, size_t* size, void* buffer);
  Status (*Write)(VolumeBlockProtocol* self, uint64_t block, size_t offset, size_t* size, const void* buffer);
  Status (*EraseBlocks)(VolumeBlockProtocol* self, ...);
  Handle parent;
};
static_assert(sizeof(VolumeBlockProtocol) == 64);

}  // namespace ovi::efi
