// What a board leaves the factory with.
#pragma once

#include "board/main_formset/forms.h"

namespace ovi::board {

// Creates the settings that do not exist yet, and keeps "StdDefaults" and "MfgDefaults" in step with the forms.
Status WriteFactorySettings(std::vector<FactoryValue> values);

// Makes the orders that the boot manager has arrived at the default ones, unless there are some.
void KeepFirstOrdersAsDefaults();

}  // namespace ovi::board
