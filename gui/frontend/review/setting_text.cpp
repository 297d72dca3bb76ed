#include "gui/frontend/review/setting_text.h"

#include <algorithm>

#include "base/containers.h"
#include "base/format.h"
#include "core/forms/conditions.h"
#include "core/forms/control_template.h"
#include "core/forms/options.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/support.h"
#include "core/variables/variable_cache.h"
#include "gui/controls/value_text.h"
#include "gui/frontend/rows/question_values.h"

namespace ovi {
namespace {

constexpr FormId kFormsWithoutSettings[] = {
    FormId::Service,           FormId::Security,     FormId::DriveSecurity, FormId::DrivePasswords,
    FormId::HealthControllers, FormId::DriverHealth, FormId::MemoryModules, FormId::DeviceInformation,
    FormId::BbsPriorities,     FormId::DeviceOrder,
};

// A value that is no option reads as the first.
std::u16string OptionText(const ControlRecord& question, uint64_t value) {
  const auto [package, options] = GetOneOfOptions(question);
  if (options.empty()) return {};
  const auto found =
      std::find_if(options.begin(), options.end(), [value](const OneOfOption& each) { return each.value == value; });
  return HiiText(package, found != options.end() ? found->text : options.front().text);
}

std::u16string FormatNumberText(const ControlRecord& question, uint64_t value) {
  if (IfrGetDisplay(question.opcode) == efi::IfrDisplay::Hexadecimal) return Format(u"%x", value);
  const ValueTypeCode type = QuestionValueType(question);
  if (!IsSignedType(type)) return Format(u"%u", value);
  return Format(u"%d", static_cast<int64_t>(LoadNumericValue(value, type).value_or(0)));
}

}  // namespace

bool HoldsSettings(FormId form) { return !Contains(kFormsWithoutSettings, form); }

bool IsSetting(const ControlRecord& control) {
  using enum ControlType;
  if (control.type != OneOf && control.type != CheckBox && control.type != Numeric && control.type != String) {
    return false;
  }
  if (!control.condition) return true;
  const ConditionResult condition = CheckControlCondition(control);
  if (condition != ConditionResult::Shown && condition != ConditionResult::GrayedOut) return false;
  return !GetConditionCompareValue(control);
}

std::u16string SettingValueText(const ControlRecord& question, const VariableCache& values) {
  const ByteSpan field = Slice(values.Value(question.variable), question.var_offset, ControlValueWidth(question));
  if (question.type == ControlType::Numeric) return FormatNumberText(question, LoadUnsigned(field));
  const bool is_text = question.type == ControlType::String;
  return StrStripAttributeEscapes(is_text ? Utf16InField(field) : OptionText(question, LoadUnsigned(field)));
}

}  // namespace ovi
