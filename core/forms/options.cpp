#include "core/forms/options.h"

#include "core/forms/conditions.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "resources/strings/forms.h"

namespace ovi {
namespace {

std::vector<const IfrOp*> CollectOneOfOptions(const ControlRecord& control) {
  std::vector<const IfrOp*> options;
  if (!control.opcode) return options;
  for (const IfrOp& op : control.opcode->scope()) {
    if (IfrIsOption(op) && CheckOptionCondition(control, op) != ConditionResult::Suppressed) options.push_back(&op);
  }
  return options;
}

}  // namespace

OneOfOptions GetOneOfOptions(const ControlRecord& control) {
  if (control.generated_options) return {control.handle, *control.generated_options};
  if (IfrGetValueType(control.opcode) == efi::IfrType::Boolean) {
    return {DriverHiiHandle(), {{StringId::Disabled, 0}, {StringId::Enabled, 1}}};
  }
  OneOfOptions result{control.handle};
  for (const IfrOp* option : CollectOneOfOptions(control)) {
    result.options.push_back({option->As<efi::IfrOneOfOption>().text, IfrGetOptionValue(*option)});
  }
  return result;
}

size_t GetOptionValueSize(const ControlRecord& control) {
  const std::vector<const IfrOp*> options = CollectOneOfOptions(control);
  return options.empty() ? 0 : IfrGetOptionSize(*options.front());
}

void GrowControlData(ControlRecord& control, std::vector<OneOfOption> options) {
  control.generated_options = std::move(options);
}

}  // namespace ovi
