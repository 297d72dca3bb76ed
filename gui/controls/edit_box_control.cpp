#include "gui/controls/edit_box_control.h"

#include "base/text.h"
#include "gui/controls/label_parts.h"
#include "gui/controls/value_text.h"

namespace ovi {
namespace {

constexpr char16_t kMaskCharacter = u'*';

}  // namespace

EditBoxControl::EditBoxControl(View& view, ControlHost& host) : LabeledControl(view), host_(host) {
  SetOwner(kClassTag);
  KeepToOneLine(label_);
  view.SetDrawHighlight(true);
  view.SetDrawFocusFrame(true);
  ItemControl::UpdateVisualState();
}

void EditBoxControl::ApplyProperty(const PropertyRecord& record) {
  if (record.id() == Property::ImmediateCommit) commits_immediately_ = record.AsBool();
  if (record.id() == Property::TypesStepKeys) types_step_keys_ = record.AsBool();
  if (record.id() == Property::CommitPassword) commits_password_ = record.AsBool();
  LabeledControl::ApplyProperty(record);
}

void EditBoxControl::SetValueType(ValueTypeCode type) {
  ItemControl::SetValueType(type);
  range_.reset();
  length_ = {};
  const auto* numeric_bounds = std::get_if<NumericBounds>(&GetQuestionInfo());
  const auto* text_bounds = std::get_if<TextBounds>(&GetQuestionInfo());
  if (numeric_bounds && IsNumericType(type)) {
    length_.maximum_length = range_.emplace(type, *numeric_bounds).GetMaximumLength();
  } else if (text_bounds && (type == ValueTypeCode::String || IsPassword())) {
    length_ = *text_bounds;
  }
}

void EditBoxControl::SetValue(ItemValue value) {
  const auto text = FormatItemValue(value, GetValueType(), range_ ? range_->GetBase() : DisplayBase::SignedDecimal);
  ItemControl::SetValue(IsPassword() ? ItemValue{} : std::move(value));
  has_value_ = text.has_value();
  SetBothTexts(text.value_or(u""));
  if (!label_.GetText().empty()) FitToShownText();
}

void EditBoxControl::SetBothTexts(std::u16string_view text) {
  committed_text_ = SecretText(text);
  RestoreCommittedText();
}

void EditBoxControl::RestoreCommittedText() {
  edited_ = false;
  edit_text_ = committed_text_;
  ShowEditText();
}

void EditBoxControl::ShowEditText() {
  const std::u16string mask(edit_text_.size(), kMaskCharacter);
  std::u16string_view text = IsPassword() ? mask : edit_text_.view();
  label_.SetText(text);
  // Typing goes on at the end, so of a text too long for the field that is the part to show.
  while (edited_ && text.size() > 1 && label_.MeasureWidth() > label_.GetView().GetWidth()) {
    text.remove_prefix(1);
    label_.SetText(text);
  }
}

void EditBoxControl::UpdateVisualState() {
  ItemControl::UpdateVisualState();
  // Only the frame tells a hovered field with the focus from one without.
  const Look look = GetLook() == Look::HoveredFocused ? Look::Hovered : GetLook();
  ShowTextColor(label_, GetStyle().text_color[look]);
  ShowBackgroundColor(look);
}

bool EditBoxControl::HandleCommand(BrowserAction action) {
  if (!IsEditable()) return ItemControl::HandleCommand(action);
  switch (action) {
    case BrowserAction::Enter:
      return OnEnter();
    case BrowserAction::Plus:
    case BrowserAction::Minus:
      return OnStepKey(action);
    case BrowserAction::Backspace:
      return OnBackspace();
    case BrowserAction::Space:
      return OnSpace();
    default:
      return OnCharacter(action) || ItemControl::HandleCommand(action);
  }
}

bool EditBoxControl::OnEnter() {
  if (IsPassword()) {
    edited_ = false;
    View* ancestor = GetView().GetParent();
    while (ancestor && !ancestor->OnKey(BrowserAction::Down)) ancestor = ancestor->GetParent();
  }
  Commit();
  return true;
}

// The two keys go on to the enclosing views too, unless they were part of a password.
bool EditBoxControl::OnStepKey(BrowserAction action) {
  if (IsPassword()) return OnCharacter(action);

  const StepDirection direction = action == BrowserAction::Plus ? StepDirection::Plus : StepDirection::Minus;
  if (range_) {
    Notify(ItemEvent::Edited);
    const std::optional<uint64_t> number = range_ ? range_->Parse(committed_text_) : std::nullopt;
    if (number) SetBothTexts(range_->Format(range_->Step(*number, direction)));
    if (commits_immediately_) Commit();
  } else if (commits_immediately_ && !types_step_keys_) {
    host_.SetStepDirection(direction);
    Commit();
    host_.SetStepDirection(StepDirection::None);
  } else {
    OnCharacter(action);
  }
  return false;
}

bool EditBoxControl::OnBackspace() {
  if (edit_text_.empty()) return false;
  if (!edited_) Notify(ItemEvent::Edited);
  edited_ = true;
  edit_text_.Erase(edit_text_.size() - 1);
  ShowEditText();
  if (IsPassword()) OfferToItem(BrowserAction::Backspace, GetLastKeyChar());
  return true;
}

bool EditBoxControl::OnSpace() {
  // The prompt at POST takes blanks, so one that was dropped here would lock the user out.
  if (IsPassword()) return OnCharacter(BrowserAction::Space);
  if (GetValueType() != ValueTypeCode::String || edit_text_.size() >= length_.maximum_length) return false;
  edited_ = true;
  edit_text_.Append(u' ');
  ShowEditText();
  return true;
}

bool EditBoxControl::OnCharacter(BrowserAction action) {
  std::optional<char16_t> character = GetLastKeyChar();
  if (GetLastKeyScan() != efi::ScanCode::None || *character < u' ') return false;
  const bool replaces_text = commits_immediately_ && !edited_;
  if (!replaces_text && edit_text_.size() >= length_.maximum_length) return false;

  Notify(ItemEvent::Edited);
  if (IsPassword()) character = OfferToItem(action, *character);
  // A key that is dropped leaves the text as it was, also when it would have been the first.
  if (!character || (range_ && !FitsNumber(*character))) return true;

  if (replaces_text) edit_text_.Clear();
  edited_ = true;
  edit_text_.Append(range_ ? ToUpper(*character) : *character);
  ShowEditText();
  return true;
}

std::optional<char16_t> EditBoxControl::OfferToItem(BrowserAction action, char16_t character) {
  const ItemReport answer = Notify(static_cast<ItemEvent>(action), uint64_t{character});
  const auto* taken = std::get_if<uint64_t>(&answer.value);
  if (!taken || *taken == 0 || *taken == kRefusedCharacter) return std::nullopt;
  return static_cast<char16_t>(*taken);
}

bool EditBoxControl::FitsNumber(char16_t character) const {
  return range_->GetBase() == DisplayBase::Hex ? HexDigitValue(character).has_value() : IsDigit(character);
}

// The item may rebind the field or show a box, which takes the focus away and comes back here. So the field is brought
// to rest first, and the item is told last.
void EditBoxControl::Commit() {
  edited_ = false;
  CloseInputPanel();
  if (range_) {
    CommitNumber();
  } else if (!IsPassword()) {
    CommitString();
  } else if (commits_password_) {
    Notify(ItemEvent::Commit, std::u16string(edit_text_.view()));
  }
}

void EditBoxControl::CommitNumber() {
  const std::optional<uint64_t> typed = range_->Parse(edit_text_);
  if (!typed || !range_->IsInRange(*typed)) {
    RestoreCommittedText();
    host_.ShowRangeError(*this);
    return;
  }
  const uint64_t number = range_->SnapToStep(*typed);
  SetBothTexts(range_->Format(number));
  NotifyIfFocusable(ItemEvent::Commit, number);
}

void EditBoxControl::CommitString() {
  if (edit_text_.size() < length_.minimum_length || edit_text_.size() > length_.maximum_length) {
    return RestoreCommittedText();
  }
  committed_text_ = edit_text_;
  ShowEditText();
  Notify(ItemEvent::Commit, std::u16string(edit_text_.view()));
}

void EditBoxControl::CommitOnLeaving() {
  if (edit_text_.empty()) RestoreCommittedText();
  if (commits_immediately_ && edited_ && IsEditable()) Commit();
}

void EditBoxControl::OnBlur() {
  LabeledControl::OnBlur();
  CloseInputPanel();
  CommitOnLeaving();
}

void EditBoxControl::OnClick(const PointerInfo&) {
  InputPanel* panel = host_.GetInputPanel();
  if (!panel || !IsActive()) return;
  panel->Open(range_ && range_->GetBase() != DisplayBase::Hex ? InputPanel::Mode::Decimal : InputPanel::Mode::Text);
}

void EditBoxControl::OnReleaseElsewhere(const PointerInfo&) {
  if (!IsActive()) return;
  InputPanel* panel = host_.GetInputPanel();
  // Whoever moves the panel out of the way has not finished typing.
  if (panel && panel->IsBeingMoved()) return;
  if (panel && !panel->IsShown()) panel->Close();
  if (commits_immediately_) CommitOnLeaving();
}

void EditBoxControl::CloseInputPanel() {
  if (InputPanel* panel = host_.GetInputPanel()) panel->Close();
}

}  // namespace ovi
