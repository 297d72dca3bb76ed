#pragma once

#include "platform/status.h"

namespace ovi::board {

// The input panel, when the stored settings ask for it. A fresh board has none: most users have a keyboard, and would
// only find the panel in their way.
Status InstallOnScreenKeyboard();

}  // namespace ovi::board
