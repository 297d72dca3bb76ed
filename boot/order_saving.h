// From the cached orders back to NVRAM. Only what differs from the stored value is written.
#pragma once

#include "platform/status.h"

namespace ovi {

class LoadOptionList;

// Stores the order, switches each option on or off to match it, and removes the variables of deleted options. Tries all
// of that, and gives the first failure.
Status SaveOptionOrder(LoadOptionList& list);

// Stores "LegacyDevOrder", with its groups arranged like the stored BootOrder, and "DisabledDevs".
Status SaveBootOrderVariables();

}  // namespace ovi
