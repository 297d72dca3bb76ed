#pragma once

#include "platform/uefi/hii.h"

namespace ovi::efi {

enum class HealthStatus : uint32_t {
  Healthy,
  RepairRequired,
  ConfigurationRequired,
  Failed,
  ReconnectRequired,
  RebootRequired,
};

// A list of these ends with one that has no package.
struct HealthMessage {
  HiiHandle package;
  StringToken text;
  uint64_t code;
};
static_assert(sizeof(HealthMessage) == 24);

// On the driver's own handle. Without a controller it tells of the driver as a whole.
struct DriverHealthProtocol {
  static constexpr Guid kGuid = MakeGuid("2A534210-9280-41D8-AE79-CADA01A2B127");
  using Self = DriverHealthProtocol;
  using RepairNotify = Status (*)(size_t done, size_t total);

  // `messages` and `form` are optional; the caller frees the messages.
  Status (*GetHealthStatus)(Self* self, Handle controller, Handle child, HealthStatus* status, HealthMessage** messages,
                            HiiHandle* form);
  Status (*Repair)(Self* self, Handle controller, Handle child, RepairNotify notify);
};

}  // namespace ovi::efi
