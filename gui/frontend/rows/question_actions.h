#pragma once

#include "core/model/records.h"

namespace ovi {

class SetupRun;

// The press of a question that has no value to edit in its row: a link, an action or a password.
void ActivateQuestion(SetupRun& run, const ControlRecord& question);

}  // namespace ovi
