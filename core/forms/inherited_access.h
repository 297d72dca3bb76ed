// Only the setup data carries access bits, and its controls are of no use once their form set has changed. The user
// password must go on restricting the controls that were parsed in their place.
#pragma once

#include "core/model/records.h"

namespace ovi {

// The access bits of the stored control that this one replaces. Where there is none, whatever could change a setting
// or carry out a command is grayed. `ByConditions` unless the setup data restricts the control's form set.
ControlAccess InheritedAccess(const ControlRecord& control);

}  // namespace ovi
