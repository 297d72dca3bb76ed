#pragma once

#include "platform/status.h"

namespace ovi::board {

// Writes "SIBoardItemControl", unless it exists: the boot menu, the POST prompt and the online update are on.
Status InstallItemControl();

}  // namespace ovi::board
