#pragma once

#include "platform/status.h"

namespace ovi::board {

Status InstallConsoleControl();

// While the console is locked every key is swallowed, until the password and Enter have been typed.
bool ConsoleLockSwallows(char16_t character);

}  // namespace ovi::board
