// Whether a control is shown, and whether the values of a form may be left or saved as they are.
#pragma once

#include <cstdint>
#include <optional>

#include "core/model/records.h"

namespace ovi {

enum class ConditionResult : uint8_t { Shown = 0, Suppressed = 1, GrayedOut = 3, Inconsistent = 4, NoSubmit = 5 };

// Evaluates the conditions around a control and its access bits. A question with a READ expression takes its value
// from it first.
ConditionResult CheckControlCondition(const ControlRecord& control);

// Evaluates the conditions around one option, inside the scope of the control's question.
ConditionResult CheckOptionCondition(const ControlRecord& control, const IfrOp& option);

// Show the message of the first check that holds, on one page or on all pages. True when one did.
bool CheckInconsistentIf(const PageRecord& page);
bool CheckNoSubmitIf();

}  // namespace ovi
