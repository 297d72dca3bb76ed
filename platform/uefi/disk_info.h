#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

struct DiskInfoProtocol {
  static constexpr Guid kGuid = MakeGuid("D432A67F-14DC-484B-B3BB-3F0291849327");
  static constexpr Guid kAhciInterface = MakeGuid("9E498932-4ABC-45AF-A34D-0247787BE7C6");

  Guid interface;
  Status (*Inquiry)(DiskInfoProtocol* self, void* data, uint32_t* size);
  Status (*Identify)(DiskInfoProtocol* self, void* data, uint32_t* size);
  Status (*SenseData)(DiskInfoProtocol* self, void* data, uint32_t* size, uint8_t* count);
  Status (*WhichIde)(DiskInfoProtocol* self, uint32_t* channel, uint32_t* device);
};
static_assert(offsetof(DiskInfoProtocol, WhichIde) == 40);

}  // namespace ovi::efi
