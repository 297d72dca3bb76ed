// A setup question as a control sees it, and what becomes of the user's edit.
#pragma once

#include "core/model/records.h"
#include "gui/framework/item_value.h"

namespace ovi {

class SetupRun;

// By the question's conditions; a locked one is grayed.
ControlState ItemComputeState(const ControlRecord& question);

ValueTypeCode QuestionValueType(const ControlRecord& question);
QuestionInfo GetItemValueData(const ControlRecord& question);

// A one-of gives the index of its option. When its value is none of them it is first mended in the cache, since a
// drop-down can show nothing else.
ItemValue GetItemValue(const ControlRecord& question);

// Stores what a control has committed, unless the question's driver refuses it, and refreshes the screen.
void CommitQuestion(SetupRun& run, const ControlRecord& question, const ItemValue& value);

}  // namespace ovi
