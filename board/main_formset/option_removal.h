#pragma once

#include "platform/status.h"

namespace ovi::board {

// The page on which boot and driver options are deleted. Its choices are known only at run time, so it is a form set of
// its own: the main one must stay as the setup data describes it.
Status InstallOptionRemoval();

}  // namespace ovi::board
