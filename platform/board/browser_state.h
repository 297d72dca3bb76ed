#pragma once

#include "platform/board/boot_flow.h"
#include "platform/uefi/types.h"

namespace ovi::efi {

// For a boot manager that takes a short cut past the run-to-boot operation and must still do what that would.
struct BrowserStateProtocol {
  static constexpr Guid kGuid = MakeGuid("42544F90-B0C2-42F2-884D-2769AE6599C5");

  // Polls the POST keys. NotReady when they have asked for nothing.
  Status (*GetBrowserState)(Boolean* setup_requested, BootFlowCode* boot_flow);
  Status (*ClosePostKeyTimer)();
  void (*FreezeDrives)();
};

// That boot manager's policy.
struct FastBootPolicyProtocol {
  static constexpr Guid kGuid = MakeGuid("0302CB4F-AF05-4A16-99A9-31ADCF870890");

  uint8_t enabled;
  uint8_t reserved[68];
  uint8_t check_password;
};
static_assert(offsetof(FastBootPolicyProtocol, check_password) == 69);

// Takes the place of loading and starting an image while the boot flow is `ReturnToCaller`.
struct FastBootLauncherProtocol {
  static constexpr Guid kGuid = MakeGuid("30CB7768-ECDE-445A-BAAC-665445095522");

  Status (*Launch)();
};

// Present, without an interface, while something chosen in a boot menu runs.
inline constexpr Guid kBootMenuLaunchGuid = MakeGuid("C8AC3A9A-3AEA-4526-A2A3-B57E7F68C37E");

// The event group that is signalled once the POST screen is up and has a keyboard.
inline constexpr Guid kConsoleReadyGroup = MakeGuid("1BB13967-8B24-411B-9828-18D285A9CC4D");

}  // namespace ovi::efi
