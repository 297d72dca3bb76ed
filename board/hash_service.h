// The platform's hash service, which knows only SHA-256.
#pragma once

#include "platform/status.h"

namespace ovi::board {

Status InstallHashService();

}  // namespace ovi::board
