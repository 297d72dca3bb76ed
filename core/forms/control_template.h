// The board's forms mark a control as a command or as the pattern of a list by wrapping it in a condition that compares
// a question of a special variable with a constant. The setup data says what each such variable stands for.
#pragma once

#include <cstdint>
#include <optional>

#include "core/model/records.h"

namespace ovi {

struct ControlTemplate {
  // The compared value of a control that stands for one row per element of a list.
  static constexpr uint16_t kRepeated = 0xFFFF;

  const IfrOp* comparison;     // The EQ_ID_VAL or EQ_ID_VAL_LIST.
  VariableIndex variable;      // Of the compared question; for a list, it holds the count.
  uint16_t value;              // A command's code, `kRepeated`, or in a copy its position in the list.
  const ActionRecord* action;  // Never null.
};

// The variable of the question that the control's outermost condition compares.
std::optional<VariableIndex> GetConditionVariableIndex(const ControlRecord& control);

// The outermost condition around the control that compares a variable with an action record.
std::optional<ControlTemplate> FindConditionOpcode(const ControlRecord& control);
std::optional<uint16_t> GetConditionCompareValue(const ControlRecord& control);

// The row at `position` of a repeated control. Its prompt, help, handle, target page and `var_offset` are the caller's
// to change; GrowControlData gives it other options.
ControlRecord CopyRepeatedControl(const ControlRecord& control, uint16_t position);

}  // namespace ovi
