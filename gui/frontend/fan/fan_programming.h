#pragma once

#include "platform/board/fan_control.h"

namespace ovi {

// Writes the record's curve for that profile into the fan controller; nothing on a board without its register service.
// `stop_enabled` lets the fan stand still below the lower point of a manual curve.
void ZorbProgramFan(const efi::FanRecord& record, efi::FanProfile profile, bool stop_enabled);

}  // namespace ovi
