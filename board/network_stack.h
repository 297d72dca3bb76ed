#pragma once

#include "platform/status.h"

namespace ovi::board {

// Lets the firmware's network stack start only when "NetworkStackVar" says so, and then puts IP4 Config on each
// network device. It must be installed before the devices are connected.
Status InstallNetworkStack();

}  // namespace ovi::board
