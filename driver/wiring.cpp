#include "driver/wiring.h"

#include "boot/post_screen.h"
#include "core/links.h"
#include "gui/frontend/run/front_end.h"

namespace ovi {

void ConnectLayers() {
  Links().post = &ThePostLink();
  Links().front_end = &TheFrontEnd();
  TheFrontEnd().SetPageInstaller(InstallSetupPages);
}

}  // namespace ovi
