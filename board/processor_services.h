#pragma once

#include "platform/status.h"

namespace ovi::board {

// The processor's name, its clocks, and the root port behind its M.2 socket.
Status InstallProcessorServices();

}  // namespace ovi::board
