#pragma once

#include "platform/status.h"

namespace ovi::board {

// Keeps the HTTP-boot form of the firmware underneath out of setup. Its driver adds a boot option whenever it is handed
// its settings, changed or not, so every save would leave one more.
Status InstallFirmwareFormFilter();

// The drivers of the firmware underneath start long before setup, and some keep the address of the browser that they
// found then. It would take the keyboard on a screen that nobody sees, so it passes their calls on to its successor.
Status InstallBrowserForwarding();

}  // namespace ovi::board
