#pragma once

#include "platform/status.h"

namespace ovi::board {

// The memory modules, and the generation of their controller.
Status InstallMemoryServices();

}  // namespace ovi::board
