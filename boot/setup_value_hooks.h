// The bytes of the board's "Setup" variable that follow from others, or from the hardware.
#pragma once

namespace ovi {

// After defaults have been loaded, puts back what describes the TPM.
void PcrBitmapHook();

// From the start of a setup run to its end, every save works out whether the legacy BIOS is to be started.
void CsmDefaultsHook();
void StopWatchingCsmSetting();

}  // namespace ovi
