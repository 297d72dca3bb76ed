#pragma once

#include "platform/status.h"

namespace ovi::board {

// The cursor pointer protocol, over the USB tablet. Without a tablet the pointer just never moves.
Status InstallPointer();

}  // namespace ovi::board
