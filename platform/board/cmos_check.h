// The board's check for settings that were lost or no longer fit the hardware.
#pragma once

#include "platform/uefi/types.h"
#include "platform/variables.h"

namespace ovi::efi {

struct CmosStateProtocol {
  static constexpr Guid kGuid = MakeGuid("3EBBF3E6-455B-4526-8645-AE5DF327FBCD");
  static constexpr Status kEnterSetup{0x88000001};

  uint8_t first_flag;
  Boolean settings_lost;
  Boolean hardware_changed;
  uint8_t further_flags[5];
  // Tells the user what was found. Either the flag or the status `kEnterSetup` asks for setup.
  Status (*ShowErrors)(Boolean* enter_setup);
  void* reserved[2];
  void (*CollectErrors)();
};
static_assert(offsetof(CmosStateProtocol, ShowErrors) == 8 && offsetof(CmosStateProtocol, CollectErrors) == 32);

struct CmosCheckProtocol {
  static constexpr Guid kGuid = MakeGuid("E9B69347-0A01-43BE-99C1-85C0E146D4E0");

  Status (*Check)(CmosStateProtocol* state);
};

struct CmosFailFlag {
  uint8_t first;
  Boolean pending;
};
inline constexpr VariableName kCmosFailFlagVariable{u"CMOSfailflag", MakeGuid("C89DC9C7-5105-472C-A743-B1621E142B41")};

}  // namespace ovi::efi
