#pragma once

#include "platform/status.h"

namespace ovi::board {

// Plays the firmware's earlier phase. The jumper "boot-mode" says "recovery" or "flash-update", and the jumper
// "capsule" is what the previous boot has left in memory. Like a real capsule, they hold for one start: after a reset
// the board boots as usual.
Status ApplyBootModeJumpers();

}  // namespace ovi::board
