// The progress bar on the logo screen.
#pragma once

#include <cstddef>

#include "platform/status.h"

namespace ovi {

// A bar of `maximum` steps. It shows only when it is set up before the logo appears.
Status PostInitProgressBar(size_t x, size_t y, size_t width, size_t height, size_t maximum);
// Unsupported while no bar is set up.
Status PostDrawProgressBarStep();

// The logo has appeared. Tells whether there is a bar to show with it.
bool ShowProgressBarWithLogo();

}  // namespace ovi
