#include "driver/wiring.h"

#include "boot/order_variables.h"
#include "boot/post_screen.h"
#include "boot/run_to_boot_state.h"
#include "boot/setup_value_hooks.h"
#include "core/links.h"
#include "gui/frontend/run/front_end.h"

namespace ovi {

void ConnectLayers() {
  Links().orders = &TheOrderVariables();
  Links().on_cleanup = StopWatchingCsmSetting;
  Links().post = &ThePostLink();
  Links().progress = &ThePostProgress();
  Links().front_end = &TheFrontEnd();
  TheFrontEnd().SetPageInstaller(InstallSetupPages);
}

}  // namespace ovi
