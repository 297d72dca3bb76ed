/*
 * Declares the installer of the protocol that reports the version text.
 */
#pragma once

#include "platform/status.h"

namespace ovi::board {

Status InstallPlatformVersion();

}  // namespace ovi::board
