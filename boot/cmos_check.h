#pragma once

namespace ovi {

// Lets the board report lost settings before the POST wait. It may ask for setup.
void RunCmosCheck();

}  // namespace ovi
