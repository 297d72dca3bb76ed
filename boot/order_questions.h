// One-of questions whose options exist only at run time. Each builder takes a copy of the question's control, and
// leaves the option that is selected to the cached value.
#pragma once

#include "core/model/records.h"

namespace ovi {

// Also moves the question into the driver's own package, which has all the languages.
void LanguageQuestionBuildOptions(ControlRecord& control);

// The question for the place `position` of the order: these also point the copy at that place, so call them only once
// on each. Their last option is "Disabled".
void BootOrderQuestionBuildOptions(ControlRecord& control, uint16_t position);
void DriverOrderQuestionBuildOptions(ControlRecord& control, uint16_t position);
void LegacyGroupQuestionBuildOptions(ControlRecord& control, uint16_t position);

// The name of the option at `position` of its list, as a string of that package. The id stays the same from call to
// call.
StringToken BootOptionNameToken(efi::HiiHandle package, size_t position);
StringToken DriverOptionNameToken(efi::HiiHandle package, size_t position);

}  // namespace ovi
