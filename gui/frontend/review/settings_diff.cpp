#include "gui/frontend/review/settings_diff.h"

#include <algorithm>

#include "base/format.h"
#include "core/forms/conditions.h"
#include "core/forms/control_template.h"
#include "core/forms/options.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_tables.h"
#include "core/support.h"
#include "core/variables/variable_cache.h"
#include "gui/controls/value_text.h"
#include "gui/frontend/review/change_log.h"
#include "gui/frontend/rows/question_values.h"
#include "platform/board/form_ids.h"

namespace ovi {
namespace {

// The processor vendor's own form set, whose first form is listed among the other drivers' and yet holds board
// settings.
constexpr Guid kProcessorFormsetGuid = MakeGuid("B04535E3-3004-4946-9EB7-149428983053");
constexpr uint16_t kProcessorFirstForm = 0x7000;

// Passwords, lists and information: nothing that belongs in a log.
constexpr FormId kUnreviewedForms[] = {
    FormId::Service,           FormId::Security,     FormId::DriveSecurity, FormId::DrivePasswords,
    FormId::HealthControllers, FormId::DriverHealth, FormId::MemoryModules, FormId::DeviceInformation,
    FormId::BbsPriorities,     FormId::DeviceOrder,
};

bool IsReviewed(const PageRecord& page) {
  if (!page.handle || page.form_id == 0) return false;
  if (page.flags.Has(PageFlag::Dynamic) && page.form_id != kProcessorFirstForm) return false;
  const Guid formset = Tables().FormsetGuidOf(page);
  if (formset != efi::kMainFormsetGuid && formset != kProcessorFormsetGuid) return false;
  return std::count(std::begin(kUnreviewedForms), std::end(kUnreviewedForms), FormId{page.form_id}) == 0;
}

bool IsReviewed(const ControlRecord& control) {
  using enum ControlType;
  if (control.type != OneOf && control.type != CheckBox && control.type != Numeric && control.type != String) {
    return false;
  }
  if (!control.condition) return true;
  const ConditionResult condition = CheckControlCondition(control);
  if (condition != ConditionResult::Shown && condition != ConditionResult::GrayedOut) return false;
  return !GetConditionCompareValue(control);
}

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

std::u16string ValueText(const ControlRecord& question, const VariableCache& values) {
  const ByteSpan field = Slice(values.Value(question.variable), question.var_offset, ControlValueWidth(question));
  if (question.type == ControlType::Numeric) return FormatNumberText(question, LoadUnsigned(field));
  const bool is_text = question.type == ControlType::String;
  return StrStripAttributeEscapes(is_text ? Utf16InField(field) : OptionText(question, LoadUnsigned(field)));
}

std::optional<std::u16string> ChangeLine(const ControlRecord& question, const VariableCache& before) {
  const std::u16string old_text = ValueText(question, before);
  const std::u16string new_text = ValueText(question, CurrentValues());
  if (old_text == new_text) return std::nullopt;

  std::u16string prompt = HiiText(question.handle, question.prompt);
  prompt.erase(0, prompt.find_first_not_of(u' '));
  return Format(u"%s [%s]->[%s]", prompt, old_text, new_text).substr(0, kLongestChangeLine);
}

}  // namespace

std::vector<std::u16string> SettingsDiffCollect(const VariableCache& before) {
  std::vector<std::u16string> lines;
  for (const PageRecord& page : Tables().pages) {
    if (!IsReviewed(page)) continue;
    for (const ControlRecord* control : page.controls) {
      if (ToPosition(control->variable) >= before.size() || !IsReviewed(*control)) continue;
      const std::optional<std::u16string> line = ChangeLine(*control, before);
      // One setting may be offered by several forms.
      if (line && std::find(lines.begin(), lines.end(), *line) == lines.end()) lines.push_back(*line);
    }
  }
  return lines;
}

}  // namespace ovi
