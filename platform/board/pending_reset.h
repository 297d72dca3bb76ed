#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// Through this, a driver that ran earlier leaves a reset to be done once the screen is up.
struct PendingResetProtocol {
  static constexpr Guid kGuid = MakeGuid("6CECD5BB-28B5-479A-9532-699B9A0912DE");

  uint8_t pending;
  uint8_t reset_type;  // A ResetType.
};

}  // namespace ovi::efi
