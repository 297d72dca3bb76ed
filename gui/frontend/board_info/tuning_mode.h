// The system's tuning mode stands for two of the overclocking settings. These functions keep the three consistent in
// the values that setup holds.
#pragma once

#include <cstdint>

namespace ovi {

// The last is no choice: it says that the user has changed one of the two settings by hand.
enum class TuningMode : uint8_t { PowerSaving, Normal, Optimal, Customized };

// Normal when there is no such setting.
TuningMode GetTuningMode();
// A change also asks for a reset.
void BoardApplyTuningMode(TuningMode mode);

// Makes the mode Customized when the two settings are no longer what they were last known to be.
void OcSettingsRead();
// Takes the two settings as they are now to belong to the mode as it is now.
void OcSettingsReload();

}  // namespace ovi
