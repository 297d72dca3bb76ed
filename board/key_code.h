#pragma once

#include "platform/status.h"

namespace ovi::board {

// The key-code protocol, over the firmware's own console input.
Status InstallKeyCode();

// For the on-screen keyboard: the next key read is this one.
void InjectKey(char16_t character);

}  // namespace ovi::board
