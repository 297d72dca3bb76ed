// Which questions count as settings, and their values in words: for the review of changes and the settings export.
#pragma once

#include <string>

#include "core/model/records.h"
#include "platform/board/form_ids.h"

namespace ovi {

class VariableCache;

// False for the forms of passwords, lists and information: nothing that belongs in a log.
bool HoldsSettings(FormId form);
// A one-of, check box, number or string that the user can see now, and that does not stand for a list.
bool IsSetting(const ControlRecord& control);
std::u16string SettingValueText(const ControlRecord& question, const VariableCache& values);

}  // namespace ovi
