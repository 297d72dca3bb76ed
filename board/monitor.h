#pragma once

#include "platform/status.h"

namespace ovi::board {

// Gives the display the EDID of a monitor whose native resolution is the one it shows at power-on.
Status InstallMonitor();

}  // namespace ovi::board
