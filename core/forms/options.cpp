#include "core/forms/options.h"

#include <algorithm>

#include "core/forms/conditions.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "resources/strings/forms.h"

namespace ovi {
namespace {

bool IsOffered(const ControlRecord& control, const IfrOp& op) {
  return IfrIsOption(op) && CheckOptionCondition(control, op) != ConditionResult::Suppressed;
}

}  // namespace

OneOfOptions GetOneOfOptions(const ControlRecord& control) {
  if (control.generated_options) return {control.handle, *control.generated_options};
  if (IfrGetValueType(control.opcode) == efi::IfrType::Boolean) {
    return {DriverHiiHandle(), {{StringId::Disabled, 0}, {StringId::Enabled, 1}}};
  }
  OneOfOptions result{control.handle};
  if (!control.opcode) return result;
  const auto scope = control.opcode->scope();
  result.options.reserve(std::ranges::count_if(scope, IfrIsOption));
  for (const IfrOp& op : scope) {
    if (IsOffered(control, op)) result.options.push_back({op.As<efi::IfrOneOfOption>().text, IfrGetOptionValue(op)});
  }
  return result;
}

size_t GetOptionValueSize(const ControlRecord& control) {
  if (!control.opcode) return 0;
  for (const IfrOp& op : control.opcode->scope()) {
    if (IsOffered(control, op)) return IfrGetOptionSize(op);
  }
  return 0;
}

void GrowControlData(ControlRecord& control, std::vector<OneOfOption> options) {
  control.generated_options = std::move(options);
}

}  // namespace ovi
