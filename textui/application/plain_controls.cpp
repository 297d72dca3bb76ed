#include "textui/application/plain_controls.h"

#include <algorithm>

#include "core/forms/callbacks.h"
#include "core/forms/config_routing.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "textui/application/layout.h"
#include "textui/text_drawing.h"

namespace ovi::text {
namespace {

// An action question under a condition that compares with this is called at every refresh.
constexpr uint16_t kPolledActionMark = 11;

Status TellDriver(const ControlRecord& control) {
  return control.flags.Has(ControlFlag::Interactive) ? CallFormCallBack(control, FormAction::Change) : Status::Success;
}

}  // namespace

bool PressableControl::HandleInput(BrowserAction meaning, ActionObject&) {
  if (meaning == BrowserAction::Enter) Press();
  return meaning == BrowserAction::Enter;
}

Status TextRefControl::Draw() {
  const Status status = PressableControl::Draw();
  if (Succeeded(status)) TextDrawStringAt(area_.column - Layout::kLabelIndent, area_.row, u"►", attribute());
  return status;
}

void TextRefControl::Press() {
  if (!IsAccepted(TellDriver(*control_))) return;
  browser_.host().RunLinkAction(*control_);
  browser_.GoToPage(control_->target_page, control_->target_question);
}

TextPromptControl::TextPromptControl(Browser& browser, StringToken prompt, StringToken help)
    : PressableControl(browser) {
  control_ = {.type = ControlType::Memo, .prompt = prompt, .help = help};
}

void TextActionButton::Press() {
  AfterEdit(Status::Success);
  // The button's driver answers for what the action does, and shows its own errors.
  (void)RouteActionConfig(*control_);
  (void)TellDriver(*control_);
}

bool TextActionButton::Refresh() {
  return control_->flags.Has(ControlFlag::Interactive) && SuppressCompareValue(control_->opcode) == kPolledActionMark &&
         Succeeded(CallFormCallBackAction(*control_));
}

// A reset button's record carries its default id in the place of a question id.
void TextResetButton::Press() { (void)ApplyDefaultId(*control_, control_->question_id); }

TextPromptPair::TextPromptPair(Browser& browser) : StatementControl(browser) {
  SetAttributes(Foreground(TextColor::DarkGray), 0);
}

std::u16string TextPromptPair::SecondText() const {
  return HiiText(control_->handle, IfrGetTextTwoToken(control_->opcode));
}

size_t TextPromptPair::HeightFor(size_t width) const {
  const size_t value_width = width - std::min(width, CurrentLayout().prompt_width);
  return std::max(StatementControl::HeightFor(width), LinesOf(SecondText(), value_width));
}

void TextPromptPair::DrawValue(const CellRect& place, TextAttribute colors) {
  TextPrintAt(place, SecondText(), colors);
}

}  // namespace ovi::text
