// A driver that reports its health. On a factory-fresh board its mirror needs repair; once repaired, it stays so.
#pragma once

#include "platform/status.h"

namespace ovi::board {

Status InstallRaidDriver();

}  // namespace ovi::board
