#include "core/forms/control_template.h"

#include "core/forms/formset_list.h"
#include "core/model/setup_data.h"
#include "core/model/setup_tables.h"

namespace ovi {
namespace {

using efi::IfrOpcode;

// The comparison with a constant that the condition's expression starts with.
const IfrOp* LeadingComparison(const IfrOp& condition) {
  if (!condition.Is(IfrOpcode::SuppressIf) && !condition.Is(IfrOpcode::GrayOutIf)) return nullptr;
  for (const IfrOp& op : condition.scope()) {
    if (op.Is(IfrOpcode::Not)) continue;
    return op.Is(IfrOpcode::EqIdVal) || op.Is(IfrOpcode::EqIdValList) ? &op : nullptr;
  }
  return nullptr;
}

std::optional<VariableIndex> ComparedVariable(const ControlRecord& control, const IfrOp* comparison) {
  if (!comparison) return std::nullopt;
  const ControlRecord* question = FindQuestion(control.page, comparison->As<efi::IfrEqId>().question_id);
  if (!question || question->variable == VariableIndex::None) return std::nullopt;
  return question->variable;
}

uint16_t ComparedConstant(const IfrOp& comparison) {
  if (comparison.Is(IfrOpcode::EqIdVal)) return comparison.As<efi::IfrEqId>().value;
  return ByteReader(comparison.After<efi::IfrEqId>()).U16();
}

}  // namespace

std::optional<VariableIndex> GetConditionVariableIndex(const ControlRecord& control) {
  return control.condition ? ComparedVariable(control, LeadingComparison(*control.condition)) : std::nullopt;
}

std::optional<ControlTemplate> FindConditionOpcode(const ControlRecord& control) {
  if (!control.condition || !control.opcode) return std::nullopt;
  std::optional<ControlTemplate> outermost;
  for (const IfrOp* scope = control.opcode->parent(); scope; scope = scope->parent()) {
    const IfrOp* comparison = LeadingComparison(*scope);
    const std::optional<VariableIndex> variable = ComparedVariable(control, comparison);
    const VariableRecord* record = variable ? Tables().Variable(*variable) : nullptr;
    if (const ActionRecord* action = record ? Blob().FindAction(record->guid) : nullptr) {
      outermost = {comparison, *variable, control.list_position.value_or(ComparedConstant(*comparison)), action};
    }
  }
  return outermost;
}

std::optional<uint16_t> GetConditionCompareValue(const ControlRecord& control) {
  const std::optional<ControlTemplate> pattern = FindConditionOpcode(control);
  return pattern ? std::optional(pattern->value) : std::nullopt;
}

ControlRecord CopyRepeatedControl(const ControlRecord& control, uint16_t position) {
  ControlRecord copy = control;
  copy.list_position = position;
  return copy;
}

}  // namespace ovi
