// Into setup and out of it.
#pragma once

#include "platform/status.h"

namespace ovi {

// Runs the graphical setup. It returns only when the run ends without a reset.
Status RunSetupBrowser();

// `SetupRunning`: a setup run is under way, so SendForm may not start another.
bool SetupRunning();

// Holds `SetupRunning` while it lives: the run to boot around all it does for setup, the browser around the run.
class SetupRunningScope {
 public:
  SetupRunningScope();
  ~SetupRunningScope();
  SetupRunningScope(const SetupRunningScope&) = delete;
  SetupRunningScope& operator=(const SetupRunningScope&) = delete;

 private:
  bool was_running_;
};

// `SetupEntered`: setup has been entered in this boot, so its once-per-boot work is done.
bool SetupEntered();

// The work of entering setup that is done once per boot, the administrator password among it.
void EnterSetupOnce();

// Closes the forms, frees the current values and the model of a setup run, and resets the console.
void DriverInitCleanup();

}  // namespace ovi
