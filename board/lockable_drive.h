// A SATA drive that has nothing on it but ATA security. Its passwords outlast a restart, after which it is locked.
#pragma once

#include "platform/status.h"

namespace ovi::board {

Status InstallLockableDrive();

}  // namespace ovi::board
