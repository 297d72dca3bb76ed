#pragma once

#include "platform/status.h"

namespace ovi::board {

// The image-data protocol, over image files in the firmware volumes.
Status InstallImageSource();

}  // namespace ovi::board
