// The board's settings that decide whether its network stack starts.
#pragma once

#include "platform/status.h"

namespace ovi {

// Whether the stored settings have started the stack, with a UEFI driver for the adapter.
bool NetworkStackIsOn();

// Changes the stored settings so that the next start brings the stack up and opens the flash utility. After a failure
// they are as they were.
Status SwitchNetworkStackOn();

}  // namespace ovi
