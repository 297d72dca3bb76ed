#pragma once

#include "platform/status.h"

namespace ovi::board {

// Keeps the HTTP-boot form of the firmware underneath out of setup. Its driver adds a boot option whenever it is handed
// its settings, changed or not, so every save would leave one more.
Status InstallFirmwareFormFilter();

}  // namespace ovi::board
