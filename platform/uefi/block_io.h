#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

struct BlockIoMedia {
  uint32_t media_id;
  Boolean removable;
  Boolean present;
  Boolean logical_partition;
  Boolean read_only;
  Boolean write_caching;
  uint32_t block_size;
  uint32_t io_alignment;
  uint64_t last_block;
};
static_assert(offsetof(BlockIoMedia, block_size) == 12 && offsetof(BlockIoMedia, last_block) == 24);

struct BlockIoProtocol {
  static constexpr Guid kGuid = MakeGuid("964E5B21-6459-11D2-8E39-00A0C969723B");

  uint64_t revision;
  BlockIoMedia* media;
  Status (*Reset)(BlockIoProtocol* self, Boolean extended_verification);
  Status (*ReadBlocks)(BlockIoProtocol* self, uint32_t media_id, uint64_t block, size_t size, void* buffer);
  Status (*WriteBlocks)(BlockIoProtocol* self, uint32_t media_id, uint64_t block, size_t size, const void* buffer);
  Status (*FlushBlocks)(BlockIoProtocol* self);
};

struct DiskIoProtocol {
  static constexpr Guid kGuid = MakeGuid("CE345171-BA0B-11D2-8E4F-00A0C969723B");

  uint64_t revision;
  Status (*ReadDisk)(DiskIoProtocol* self, uint32_t media_id, uint64_t offset, size_t size, void* buffer);
  Status (*WriteDisk)(DiskIoProtocol* self, uint32_t media_id, uint64_t offset, size_t size, const void* buffer);
};

}  // namespace ovi::efi
