#include "textui/application/entry_controls.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "core/forms/question_value.h"
#include "core/ifr/ifr_accessors.h"
#include "core/message_box_record.h"
#include "core/variables/variable_cache.h"
#include "textui/application/clock_controls.h"
#include "textui/choice_popup.h"
#include "textui/edit_popup.h"

namespace ovi::text {

void TextEntryControl::DrawValue(const CellRect& place, TextAttribute colors) {
  DrawInPlace(place, 0, editing_ ? typed_ : StoredText(),
              editing_ ? colors_.edit_foreground | colors_.edit_background : colors);
}

void TextEntryControl::FinishEdit() {
  if (std::exchange(editing_, false)) Commit(typed_);
}

bool TextEntryControl::HandleInput(BrowserAction meaning, ActionObject& action) {
  switch (meaning) {
    case BrowserAction::Enter:
      FinishEdit();
      return true;
    case BrowserAction::Left:
    case BrowserAction::Right:
    case BrowserAction::Up:
    case BrowserAction::Down:
      FinishEdit();
      return false;
    case BrowserAction::Escape:
      return std::exchange(editing_, false);
    case BrowserAction::Backspace:
      if (!std::exchange(editing_, true)) typed_ = StoredText();
      if (!typed_.empty()) typed_.pop_back();
      return true;
    default:
      // Nothing else may take the focus away from a text that is half typed.
      if (!Accepts(action.key()->character)) return editing_;
      if (!std::exchange(editing_, true)) typed_.clear();
      if (typed_.size() < Capacity()) typed_ += action.key()->character;
      return true;
  }
}

Status TextNumeric::Draw() { return DateTimeHandlersInstalled() ? Status::Unsupported : TextEntryControl::Draw(); }

bool TextNumeric::IsSigned() const { return IfrGetDisplay(control_->opcode) == efi::IfrDisplay::SignedDecimal; }
bool TextNumeric::IsHexadecimal() const { return IfrGetDisplay(control_->opcode) == efi::IfrDisplay::Hexadecimal; }

TextNumeric::Number TextNumeric::FromStored(uint64_t bits) const {
  const Number range = Number{1} << (8 * ControlValueWidth(*control_));
  return IsSigned() && bits >= range / 2 ? bits - range : bits;
}

TextNumeric::Number TextNumeric::Minimum() const { return FromStored(IfrGetMinValue(control_->opcode)); }
TextNumeric::Number TextNumeric::Maximum() const { return FromStored(IfrGetMaxValue(control_->opcode)); }

// A stored value outside the bounds shows as the default.
TextNumeric::Number TextNumeric::Value() const {
  Number value = FromStored(GetControlNumber(*control_).value_or(0));
  if (value < Minimum() || value > Maximum()) {
    value = FromStored(VarGetNumber(control_->variable, control_->var_offset, ControlValueWidth(*control_),
                                    ValueSource::StandardDefaults)
                           .value_or(0));
  }
  return std::max(Minimum(), std::min(value, Maximum()));
}

std::u16string TextNumeric::StoredText() const {
  if (IsSigned()) return Format(u"%d", static_cast<int64_t>(Value()));
  return Format(IsHexadecimal() ? u"%x" : u"%u", static_cast<uint64_t>(Value()));
}

size_t TextNumeric::Capacity() const { return std::max<size_t>(4, size_t{3} * ControlValueWidth(*control_)); }

bool TextNumeric::Accepts(char16_t character) const {
  if (IsHexadecimal()) return HexDigitValue(character).has_value();
  return IsDigit(character) || (IsSigned() && editing_ && (character == u'-' || character == u'+'));
}

std::optional<TextNumeric::Number> TextNumeric::Parse(std::u16string_view text) const {
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  Number value = 0;
  for (const char16_t character : text) {
    const std::optional<uint8_t> digit = HexDigitValue(character);
    if (!digit) return std::nullopt;
    value = value * (IsHexadecimal() ? 16 : 10) + *digit;
  }
  return text.empty() ? std::nullopt : std::optional(negative ? -value : value);
}

void TextNumeric::Commit(std::u16string_view text) {
  const Number value = Parse(text).value_or(Minimum());
  if (value < Minimum() || value > Maximum()) {
    PopupShowAndWait(message_box::kInvalidInputRange, efi::MessageBoxType::Ok);
  } else {
    AfterEdit(EditControlNumber(*control_, static_cast<uint64_t>(value)));
  }
}

bool TextNumeric::Step(bool up) {
  const Number step = IfrGetStepValue(control_->opcode);
  const Number value = Value() + (up ? step : -step);
  if (step != 0 && value >= Minimum() && value <= Maximum())
    AfterEdit(EditControlNumber(*control_, static_cast<uint64_t>(value)));
  return step != 0;
}

bool TextNumeric::HandleInput(BrowserAction meaning, ActionObject& action) {
  if (DateTimeHandlersInstalled()) return false;
  if (!editing_ && (meaning == BrowserAction::Plus || meaning == BrowserAction::Minus)) {
    return Step(meaning == BrowserAction::Plus);
  }
  return TextEntryControl::HandleInput(meaning, action);
}

bool CheckTextLength(const ControlRecord& question, std::u16string_view text) {
  if (text.size() >= IfrGetMinValue(question.opcode) && text.size() <= IfrGetMaxValue(question.opcode)) return true;
  PopupShowAndWait(message_box::kInvalidInputRange, efi::MessageBoxType::Ok);
  return false;
}

std::u16string StringControl::StoredText() const { return Utf16InField(GetControlValue(*control_).value_or({})); }

void StringControl::DrawValue(const CellRect& place, TextAttribute colors) {
  DrawInPlace(place, 0, StoredText(), colors);
}

bool StringControl::HandleInput(BrowserAction meaning, ActionObject& action) {
  if (meaning != BrowserAction::Enter) return false;
  EditPopup popup(*control_, StoredText(), EditPopup::Mode::Text);
  if (EditPopupRun(popup, action) == EditPopup::Outcome::Accepted && CheckTextLength(*control_, popup.text())) {
    AfterEdit(EditControlValue(*control_, BytesOfElements(popup.text().view())));
  }
  return true;
}

}  // namespace ovi::text
