#pragma once

#include "platform/status.h"

namespace ovi {

// The road from the POST wait through setup to a boot loader. It returns only under the boot-flow code
// `ReturnToCaller`, or when it is called from inside itself, which just runs setup.
Status PostRunToBoot();

}  // namespace ovi
