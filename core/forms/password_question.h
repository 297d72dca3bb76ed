// The password that a question holds in the variable cache. A drive's password is not there: only the drive knows it.
#pragma once

#include <string_view>

#include "core/model/records.h"

namespace ovi {

bool HasStoredPassword(const ControlRecord& question);
bool MatchesStoredPassword(const ControlRecord& question, std::u16string_view typed);

inline bool IsDriveQuestion(const ControlRecord& question) { return question.variable == VariableIndex::DriveSecurity; }

}  // namespace ovi
