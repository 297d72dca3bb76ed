#include "textui/memo_control.h"

#include <algorithm>

#include "core/forms/conditions.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/ifr/ifr_accessors.h"
#include "textui/action_object.h"
#include "textui/color_scheme.h"
#include "textui/text_measure.h"

namespace ovi {

MemoControl::MemoControl() { background_ = CallHook<HookId::ColorScheme>().page_background; }

Status MemoControl::Initialize(const ControlRecord& control) {
  ticks_to_refresh_ = control.refresh;
  return ControlBase::Initialize(control);
}

Status MemoControl::SetAlignment(TextAlignment alignment) {
  if (alignment > TextAlignment::Right) return Status::InvalidParameter;
  alignment_ = alignment;
  return Status::Success;
}

std::u16string MemoControl::Text() const {
  if (text_) return *text_;
  return control_ ? HiiText(control_->handle, IfrGetTitleToken(control_->opcode)) : std::u16string();
}

size_t MemoControl::HeightFor(size_t width) const { return TextWrapLines(Text(), width).size(); }

Status MemoControl::Draw() {
  const ConditionResult condition = control_ ? CheckControlCondition(*control_) : ConditionResult::Shown;
  if (condition == ConditionResult::Suppressed || condition == ConditionResult::Inconsistent)
    return Status::Unsupported;
  const TextAttribute colors =
      condition == ConditionResult::GrayedOut ? background_ | Foreground(TextColor::DarkGray) : attribute();

  const auto lines = TextWrapLines(Text(), area_.width);
  if (lines.empty()) return Status::OutOfResources;
  const bool scrolls = frame_kind_ == FrameKind::Help && lines.size() > area_.height;
  scroll_offset_ = scrolls ? std::min(scroll_offset_, lines.size() - area_.height) : 0;

  const std::u16string blank(area_.width, u' ');
  for (size_t i = 0; i < area_.height; ++i) {
    TextDrawStringAt(area_.column, area_.row + i, blank, colors);
    if (scroll_offset_ + i >= lines.size()) continue;
    TextDrawAlignedAt(area_.column, area_.column + area_.width, area_.row + i, alignment_, lines[scroll_offset_ + i],
                      colors);
  }
  MarkDirty();
  if (scrolls) TextFlushLines();
  return Status::Success;
}

Status MemoControl::HandleAction(ActionObject& action) {
  if (action.ticks() > 0) {
    if (ticks_to_refresh_ == 0 || --ticks_to_refresh_ > 0) return Status::Unsupported;
    ticks_to_refresh_ = control_->refresh;
    return Status::Success;
  }

  // The scrolling keys are letters too, so they stay pending for whoever else wants them.
  if (frame_kind_ != FrameKind::Help || !action.key()) return Status::Unsupported;
  const BrowserAction meaning = action.ToBrowserAction();
  if (meaning == BrowserAction::HelpUp && scroll_offset_ > 0) --scroll_offset_;
  if (meaning == BrowserAction::HelpDown) ++scroll_offset_;
  // Drawing goes into the screen buffer, which takes all it is given.
  if (meaning == BrowserAction::HelpUp || meaning == BrowserAction::HelpDown) (void)Draw();
  return Status::Unsupported;
}

}  // namespace ovi
