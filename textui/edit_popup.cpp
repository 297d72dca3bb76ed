#include "textui/edit_popup.h"

#include <algorithm>
#include <utility>

#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/support.h"
#include "textui/action_object.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi {
namespace {

constexpr size_t kBorderCells = 2;
constexpr size_t kTextMargins = 4;
constexpr size_t kScreenMargins = 10;

}  // namespace

EditPopup::EditPopup(std::u16string prompt, size_t max_length, std::u16string_view text, Mode mode)
    : editor_(max_length, text, mode == Mode::Password), backup_(editor_.text()) {
  UsePopupColors();
  title_ = std::move(prompt);
  wrap_title_ = true;

  const size_t wanted = std::max(TextCells(title_), max_length) + kTextMargins;
  const size_t width = std::min(wanted, TextColumns() - kScreenMargins);
  const size_t title_rows = (wanted + width - 1) / width;
  input_rows_ = max_length / width + 1;
  SetSize(width, std::min(title_rows + input_rows_ + 1, TextRows() - kBorderCells));
  input_rows_ = std::min(input_rows_, area_.height - kBorderCells);
}

EditPopup::EditPopup(const ControlRecord& question, std::u16string_view text, Mode mode)
    : EditPopup(StrStripAttributeEscapes(HiiText(question.handle, question.prompt)), IfrGetMaxValue(question.opcode),
                text, mode) {
  control_ = question;
}

Status EditPopup::Draw() {
  // Drawing goes into the screen buffer, which takes all it is given.
  (void)PopupWindow::Draw();
  const size_t width = area_.width - kBorderCells;
  std::vector<std::u16string> lines = TextWrapLines(editor_.Shown(), width);
  if (lines.empty() || TextCells(lines.back()) == width) lines.emplace_back();

  // When the text needs more rows than there are, its end is what the user is working on.
  const size_t first_row = area_.row + area_.height - 1 - input_rows_;
  const size_t skipped = lines.size() - std::min(lines.size(), input_rows_);
  for (size_t i = skipped; i < lines.size(); ++i) {
    cursor_row_ = first_row + i - skipped;
    TextDrawStringAt(area_.column + 1, cursor_row_, lines[i], attribute());
  }
  cursor_column_ = area_.column + 1 + TextCells(lines.back());
  MarkWindowDirty();
  return Status::Success;
}

void EditPopup::ShowCursor() const { TextPlaceCursor(cursor_column_, cursor_row_, attribute()); }

Status EditPopup::HandleAction(ActionObject& action) {
  const PointerEvent* pointer = action.pointer();
  if (!action.key() && !pointer) return Status::Unsupported;

  BrowserAction meaning = action.ToBrowserAction();
  const bool click = meaning == BrowserAction::PointerClick || meaning == BrowserAction::Enter;
  if (pointer && click && !area_.Contains(pointer->column, pointer->row)) meaning = BrowserAction::Escape;

  if (meaning == BrowserAction::Enter) {
    Finish(Outcome::Accepted);
  } else if (meaning == BrowserAction::Escape) {
    Finish(Outcome::Cancelled);
  } else if (action.key() && editor_.HandleKey(*action.key())) {
    editing_ = true;
  } else {
    return Status::Success;
  }
  return Draw();
}

void EditPopup::Finish(Outcome outcome) {
  if (outcome == Outcome::Cancelled) editor_.SetText(backup_.view());
  backup_ = editor_.text();
  editing_ = false;
  outcome_ = outcome;
}

EditPopup::Outcome EditPopupRun(EditPopup& popup, ActionObject& action) {
  const bool cursor_was_visible = TextCursorVisible();
  while (!popup.outcome()) {
    // As in Draw: the screen buffer takes all it is given.
    (void)popup.Draw();
    TextFlushLines();
    popup.ShowCursor();
    // A key the popup does not know leaves it open, which is all the loop needs to see.
    if (action.Next()) (void)popup.HandleAction(action);
  }
  action.Clear();
  TextShowCursor(cursor_was_visible);
  return *popup.outcome();
}

}  // namespace ovi
