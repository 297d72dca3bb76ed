#pragma once

#include "platform/status.h"

namespace ovi::board {

// Carries the firmware's IPv4 inside the PPPoE session that the setup driver publishes, for as long as it is active.
Status InstallIpOverPppoe();

}  // namespace ovi::board
