#include "driver/wiring.h"

#include "boot/post_screen.h"
#include "core/links.h"

namespace ovi {

void ConnectLayers() { Links().post = &ThePostLink(); }

}  // namespace ovi
