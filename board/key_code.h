#pragma once

#include "platform/status.h"

namespace ovi::board {

// The key-code protocol, over the firmware's own console input.
Status InstallKeyCode();

}  // namespace ovi::board
