#pragma once

#include "platform/status.h"

namespace ovi::board {

// The sensors, and the voltage regulators' own read-outs.
Status InstallHardwareMonitor();

}  // namespace ovi::board
