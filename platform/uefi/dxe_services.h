#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// A configuration table.
struct DxeServices {
  static constexpr Guid kGuid = MakeGuid("05AD34BA-6F02-4214-952E-4DA0398E2BB9");

  TableHeader header;
  void* address_space_services[13];
  Status (*Dispatch)();
  void* Schedule;
  void* Trust;
  Status (*ProcessFirmwareVolume)(const void* volume, size_t size, Handle* handle);
};
static_assert(offsetof(DxeServices, Dispatch) == 0x80 && offsetof(DxeServices, ProcessFirmwareVolume) == 0x98);

}  // namespace ovi::efi
