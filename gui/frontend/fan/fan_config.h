// The records that describe each fan's curves. They are made from the board's variables, and last as long as the driver
// does, since the board's fan driver keeps their address. Only what goes into the variable cache is ever saved.
#pragma once

#include "platform/board/fan_control.h"

namespace ovi {

// Rebuilds the records from the cached variables and the last calibration, and publishes them to the board.
Status FanConfigLoad();

const efi::FanRecord& ActiveFanRecord(efi::FanType fan);

// Makes the fan's record for that variant the active one, and switches the chassis header to match.
void FanSelectCurveTables(efi::FanType fan, efi::FanVariant variant);

struct FanChoice {
  efi::FanType fan;
  efi::FanProfile profile;
  efi::FanVariant variant;
  // These two count only in the manual profile, and the second only for a DC chassis fan.
  efi::FanCurve points{};
  bool stop_enabled = false;
};

// Puts the choice into the variable cache, and has the fan follow it at once.
void FanModeApply(FanChoice choice);

// Spaces the temperatures of a manual curve out between `base` and the highest that a fan may wait for.
void FanCurveClampPoints(efi::FanCurve& curve, uint32_t base);

}  // namespace ovi
