// A legacy BIOS, present while setup has the CSM switched on. It lists the machine's disks in a BBS table and keeps
// boot options for them, but runs no real-mode code: a legacy boot names the disk that it would have started, and
// returns.
#pragma once

#include "platform/status.h"

namespace ovi::board {

Status InstallLegacyBios();

}  // namespace ovi::board
