#include "textui/application/statement_control.h"

#include <algorithm>

#include "core/exit_commands.h"
#include "core/forms/callbacks.h"
#include "core/forms/conditions.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "textui/application/layout.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi::text {

StatementControl::StatementControl(Browser& browser) : browser_(browser), colors_(CallHook<HookId::ColorScheme>()) {
  SetAttributes(colors_.control_foreground, colors_.control_background);
}

Status StatementControl::Initialize(const ControlRecord& control) {
  ticks_to_refresh_ = control.refresh;
  return ControlBase::Initialize(control);
}

std::u16string StatementControl::Prompt() const { return HiiText(control_->handle, control_->prompt); }

size_t StatementControl::PromptWidth(size_t width) const {
  return HasValue() ? std::min(width, CurrentLayout().prompt_width - Layout::kValueIndent) : width;
}

size_t StatementControl::LinesOf(std::u16string_view text, size_t width) {
  return std::max<size_t>(TextWrapLines(text, width).size(), 1);
}

size_t StatementControl::HeightFor(size_t width) const { return LinesOf(Prompt(), PromptWidth(width)); }

void StatementControl::DrawInPlace(const CellRect& place, size_t line, std::u16string_view text, TextAttribute colors) {
  if (line < place.height) TextDrawStringAt(place.column, place.row + line, TextShorten(text, place.width), colors);
}

Status StatementControl::Draw() {
  const ConditionResult condition = control_ ? CheckControlCondition(*control_) : ConditionResult::Shown;
  if (condition != ConditionResult::Shown && condition != ConditionResult::GrayedOut) return Status::Unsupported;
  TextAttribute colors = focused_ ? colors_.focused_foreground | colors_.focused_background : attribute();
  if (condition == ConditionResult::GrayedOut) colors = background_ | Foreground(TextColor::DarkGray);

  TextFillRect(area_, attribute());
  TextPrintAt({area_.column, area_.row, PromptWidth(area_.width), area_.height}, Prompt(), colors);
  const size_t value_column = std::min(CurrentLayout().prompt_width, area_.width);
  DrawValue({area_.column + value_column, area_.row, area_.width - value_column, area_.height}, colors);
  MarkDirty();
  return Status::Success;
}

Status StatementControl::HandleAction(ActionObject& action) {
  const auto used = [](bool yes) { return yes ? Status::Success : Status::Unsupported; };
  if (action.ticks() > 0) {
    if (ticks_to_refresh_ == 0 || editing_ || --ticks_to_refresh_ > 0) return Status::Unsupported;
    ticks_to_refresh_ = control_->refresh;
    return used(Refresh());
  }
  if (!focused_ || (control_ && control_->flags.Has(ControlFlag::ReadOnly))) return Status::Unsupported;

  BrowserAction meaning = action.ToBrowserAction();
  if (const PointerEvent* pointer = action.pointer()) {
    const bool presses = meaning == BrowserAction::Enter || meaning == BrowserAction::PointerRelease;
    if (!presses || !area_.Contains(pointer->column, pointer->row)) return Status::Unsupported;
    meaning = BrowserAction::Enter;
  }
  return used(HandleInput(meaning, action));
}

// A value that is read again would take the place of one that the user is about to change.
bool StatementControl::Refresh() {
  return !browser_.FrameHasSelectableControl() && Succeeded(ReloadControlValue(*control_));
}

bool StatementControl::AfterEdit(Status status) const {
  if (!IsAccepted(status)) return false;
  if (control_->flags.Has(ControlFlag::ResetRequired)) RequestReset();
  return true;
}

}  // namespace ovi::text
