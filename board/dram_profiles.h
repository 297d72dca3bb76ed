#pragma once

#include "platform/status.h"

namespace ovi::board {

// The modules' two overclocking profiles. Choosing one edits the settings that setup is holding.
Status InstallDramProfiles();

}  // namespace ovi::board
