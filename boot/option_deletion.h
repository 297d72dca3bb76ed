#pragma once

#include "platform/status.h"

namespace ovi {

// Both take the option out of its list and of the cached order and say so in a box. Its variable goes when the changes
// are saved; discarding them brings it back. NotFound for an unknown number, Unsupported for a BBS option.
Status DeleteBootOption(uint16_t number);
Status DeleteDriverOption(uint16_t number);

}  // namespace ovi
