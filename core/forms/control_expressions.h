// Expressions evaluated for a control of the model, over the cached values.
#pragma once

#include "core/ifr/ifr_value.h"
#include "core/model/records.h"

namespace ovi {

// Evaluates the expression that follows `owner`, which belongs to the control or encloses it.
IfrValue EvaluateForControl(const ControlRecord& control, const IfrOp& owner);

// A question of a standard form may get its value from other storage with READ, and put it there with WRITE.
void RunReadExpressions(const ControlRecord& control);
void RunWriteExpressions(const ControlRecord& control);

}  // namespace ovi
