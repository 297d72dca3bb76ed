#pragma once

#include "platform/status.h"

namespace ovi::board {

// Presents the nine languages in "PlatformLangCodes", and keeps "PlatformLang" and "Timeout".
Status InstallOwnVariables();

}  // namespace ovi::board
