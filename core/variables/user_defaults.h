// The user's own set of defaults: the other variables, packed into one.
#pragma once

#include "platform/status.h"

namespace ovi {

// Stores the current values as the user defaults.
Status VarPackIntoIndex3();

// Brings them back into the cache. The passwords stay as they are.
void VarUnpackFromIndex3();

}  // namespace ovi
