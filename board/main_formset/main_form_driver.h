#pragma once

#include "platform/status.h"

namespace ovi::board {

// Creates the board's settings where they are missing, and publishes the main form set.
Status InstallMainFormset();

}  // namespace ovi::board
