// Into setup and out of it.
#pragma once

#include "platform/status.h"

namespace ovi {

// Runs the graphical setup. It returns only when the run ends without a reset.
Status RunSetupBrowser();

// The work of entering setup that is done once per boot, the administrator password among it.
void EnterSetupOnce();

// Closes the forms, frees the current values and the model of a setup run, and resets the console.
void DriverInitCleanup();

}  // namespace ovi
