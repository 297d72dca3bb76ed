#pragma once

#include "platform/status.h"

namespace ovi::board {

// The emulator's text console has only Latin glyphs. This adds those of setup's other languages.
Status InstallConsoleFont();

}  // namespace ovi::board
