// What decides which page a run opens on, and how its pages change.
#pragma once

namespace ovi {

// The firmware came up in its flash-update or recovery mode.
bool BootedForFirmwareUpdate();
bool FirmwareUpdateRequested();

// By the cached "Setup" variable, which may be missing or short.
bool StartsInOviMode();
bool PageAnimationsEnabled();
bool HidesStorageList();

}  // namespace ovi
