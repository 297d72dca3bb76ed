// The hand-off blocks that the firmware's earlier phase leaves behind.
#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

inline constexpr Guid kHobListGuid = MakeGuid("7739F24C-93D7-11D4-9A3A-0090273FC14D");

enum class HobType : uint16_t { Handoff = 0x0001, GuidExtension = 0x0004, Capsule = 0x000B, End = 0xFFFF };

struct HobHeader {
  HobType type;
  uint16_t length;
  uint32_t reserved;
};

enum class BootMode : uint32_t { FullConfiguration = 0x00, FlashUpdate = 0x12, Recovery = 0x20 };

// Always the first of the list.
struct HandoffHob {
  HobHeader header;
  uint32_t version;
  BootMode boot_mode;
  PhysicalAddress memory_top;
  PhysicalAddress memory_bottom;
  PhysicalAddress free_memory_top;
  PhysicalAddress free_memory_bottom;
  PhysicalAddress end_of_list;
};
static_assert(offsetof(HandoffHob, boot_mode) == 12 && sizeof(HandoffHob) == 56);

struct CapsuleHob {
  HobHeader header;
  PhysicalAddress base;
  uint64_t length;
};
static_assert(sizeof(CapsuleHob) == 24);

}  // namespace ovi::efi
