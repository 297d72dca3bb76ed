#include "gui/frontend/rows/question_values.h"

#include <algorithm>
#include <bit>

#include "base/bytes.h"
#include "boot/option_deletion.h"
#include "core/exit_commands.h"
#include "core/forms/conditions.h"
#include "core/forms/options.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/ifr/value_bytes.h"
#include "core/variables/variable_cache.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/boxes.h"
#include "resources/strings/frontend.h"

namespace ovi {
namespace {

// The first option of such a list is a heading; choosing any other deletes it.
bool IsDeletionList(const ControlRecord& question) {
  return question.variable == VariableIndex::DeleteBootOption || question.variable == VariableIndex::DeleteDriverOption;
}

DisplayBase BaseOf(const ControlRecord& question) {
  switch (IfrGetDisplay(question.opcode)) {
    case efi::IfrDisplay::SignedDecimal:
      return DisplayBase::SignedDecimal;
    case efi::IfrDisplay::Hexadecimal:
      return DisplayBase::Hex;
    default:
      return DisplayBase::UnsignedDecimal;
  }
}

ValueTypeCode NumericValueType(const ControlRecord& question) {
  using enum ValueTypeCode;
  constexpr ValueTypeCode kUnsigned[] = {Uint8, Uint16, Uint32, Uint64};
  constexpr ValueTypeCode kSigned[] = {Int8, Int16, Int32, Int64};
  const size_t size = std::min<size_t>(std::countr_zero(IfrGetQuestionWidth(question.opcode)), std::size(kSigned) - 1);
  return BaseOf(question) == DisplayBase::SignedDecimal ? kSigned[size] : kUnsigned[size];
}

std::optional<size_t> FindOption(const std::vector<OneOfOption>& options, const Result<uint64_t>& value) {
  for (size_t i = 0; value && i < options.size(); ++i) {
    if (options[i].value == *value) return i;
  }
  return std::nullopt;
}

// The default option, or else the one with the smallest value.
size_t FallbackOption(const ControlRecord& question, const std::vector<OneOfOption>& options) {
  if (!question.standard_default.empty() || !question.manufacturing_default.empty()) {
    const Result<uint64_t> standard = VarGetNumber(question.variable, question.var_offset, ControlValueWidth(question),
                                                   ValueSource::StandardDefaults);
    if (const std::optional<size_t> index = FindOption(options, standard)) return *index;
  }
  const auto by_value = [](const OneOfOption& a, const OneOfOption& b) { return a.value < b.value; };
  return std::min_element(options.begin(), options.end(), by_value) - options.begin();
}

uint64_t OneOfIndex(const ControlRecord& question) {
  const std::vector<OneOfOption> options = GetOneOfOptions(question).options;
  if (options.empty() || IsDeletionList(question)) return 0;
  if (const std::optional<size_t> index = FindOption(options, GetControlNumber(question))) return *index;
  // Looking at an order must never rearrange it.
  if (IsOrderVariable(question.variable)) return 0;

  const size_t index = FallbackOption(question, options);
  // The option is shown as chosen even where the question has no storage to keep it in.
  (void)SetControlValue(question, NumberToValue(options[index].value, ControlValueWidth(question)));
  return index;
}

Status CommitOption(SetupRun& run, const ControlRecord& question, uint64_t index) {
  const std::vector<OneOfOption> options = GetOneOfOptions(question).options;
  if (index >= options.size()) return Status::InvalidParameter;
  const Status status = EditControlNumber(question, options[index].value);
  if (Failed(status)) return status;

  if (question.variable == VariableIndex::Language) run.AdoptCachedLanguage();
  if (!IsDeletionList(question) || index == 0) return status;
  run.RequestReshow();
  const auto number = static_cast<uint16_t>(options[index].value);
  return question.variable == VariableIndex::DeleteBootOption ? DeleteBootOption(number) : DeleteDriverOption(number);
}

Status Store(SetupRun& run, const ControlRecord& question, const ItemValue& value) {
  if (const auto* number = std::get_if<uint64_t>(&value)) {
    const bool is_option = question.type == ControlType::OneOf;
    return is_option ? CommitOption(run, question, *number) : EditControlNumber(question, *number);
  }
  if (const auto* text = std::get_if<std::u16string>(&value)) {
    return EditControlValue(question, TextToValue(*text, ControlValueWidth(question)));
  }
  const auto* time = std::get_if<efi::Time>(&value);
  return time ? EditDateTimeValue(question, *time) : Status::InvalidParameter;
}

}  // namespace

ControlState ItemComputeState(const ControlRecord& question) {
  if (!question.handle) return ControlState::Hidden;
  switch (CheckControlCondition(question)) {
    case ConditionResult::Shown:
      return question.flags.Has(ControlFlag::ReadOnly) ? ControlState::Grayed : ControlState::Normal;
    case ConditionResult::Suppressed:
      return ControlState::Hidden;
    case ConditionResult::GrayedOut:
      return ControlState::Grayed;
    default:
      return ControlState::Normal;
  }
}

ValueTypeCode QuestionValueType(const ControlRecord& question) {
  return question.type == ControlType::Numeric ? NumericValueType(question) : ValueTypeCode::None;
}

QuestionInfo GetItemValueData(const ControlRecord& question) {
  const IfrOp* op = question.opcode;
  switch (question.type) {
    case ControlType::OneOf: {
      const OneOfOptions offered = GetOneOfOptions(question);
      std::vector<StringToken> ids;
      ids.reserve(offered.options.size());
      for (const OneOfOption& option : offered.options) ids.push_back(option.text);
      return OptionList{HiiTexts(offered.package, ids)};
    }
    case ControlType::Numeric:
      return NumericBounds{IfrGetMinValue(op), IfrGetMaxValue(op), IfrGetStepValue(op), BaseOf(question)};
    case ControlType::String:
    case ControlType::Password:
      return TextBounds{IfrGetMinValue(op), IfrGetMaxValue(op)};
    default:
      return {};
  }
}

ItemValue GetItemValue(const ControlRecord& question) {
  switch (question.type) {
    case ControlType::Text:
      return HiiText(question.handle, IfrGetTextTwoToken(question.opcode));
    case ControlType::Date:
    case ControlType::Time:
      return GetDateTimeValue(question).value_or({});
    case ControlType::OneOf:
      return OneOfIndex(question);
    case ControlType::CheckBox:
    case ControlType::Numeric:
      return GetControlNumber(question).value_or(0);
    case ControlType::String:
      return Utf16InField(GetControlValue(question).value_or({}));
    default:
      return {};
  }
}

void CommitQuestion(SetupRun& run, const ControlRecord& question, const ItemValue& value) {
  // A picker that was cancelled.
  if (std::holds_alternative<std::monostate>(value)) return;

  ConfirmBox& box = run.Get<ConfirmBox>();
  const size_t boxes_before = box.shown_count();
  const Status status = Store(run, question, value);
  // A driver's callback may draw on the display by itself.
  if (question.flags.Has(ControlFlag::Interactive)) run.app().GetRenderManager().InvalidateScreen();

  const bool is_clock = std::holds_alternative<efi::Time>(value);
  if (Succeeded(status)) {
    if (question.flags.Has(ControlFlag::ResetRequired) && !is_clock) RequestReset();
  } else if (box.shown_count() == boxes_before && !box.IsShown()) {
    box.ShowMessageBox(StringId::Error, StringId::ValueRefused);
  }
  run.display().GuiRefreshAllPages();
}

}  // namespace ovi
