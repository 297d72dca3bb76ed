#include "textui/application/frame.h"

#include <algorithm>

#include "core/forms/conditions.h"
#include "textui/application/choice_controls.h"
#include "textui/application/clock_controls.h"
#include "textui/application/entry_controls.h"
#include "textui/application/password_control.h"
#include "textui/application/plain_controls.h"
#include "textui/box_characters.h"
#include "textui/memo_control.h"
#include "textui/text_drawing.h"

namespace ovi::text {
namespace {

constexpr size_t kScrollBarRoom = 2;

std::unique_ptr<ControlBase> MakeControl(ControlType type, Browser& browser) {
  switch (type) {
    case ControlType::Reference:
      return std::make_unique<TextRefControl>(browser);
    case ControlType::Memo:
      return std::make_unique<TextPromptControl>(browser);
    case ControlType::Text:
      return std::make_unique<TextPromptPair>(browser);
    case ControlType::String:
      return std::make_unique<StringControl>(browser);
    case ControlType::Date:
      return std::make_unique<TextDate>(browser);
    case ControlType::Time:
      return std::make_unique<TextTime>(browser);
    case ControlType::OneOf:
    case ControlType::CheckBox:
      return std::make_unique<TextOneOfControl>(browser);
    case ControlType::Subtitle:
      return std::make_unique<MemoControl>();
    case ControlType::Numeric:
      return std::make_unique<TextNumeric>(browser);
    case ControlType::OrderedList:
      return std::make_unique<TextOrderedList>(browser);
    case ControlType::Password:
      return std::make_unique<PasswordControl>(browser);
    case ControlType::Action:
      return std::make_unique<TextActionButton>(browser);
    case ControlType::ResetButton:
      return std::make_unique<TextResetButton>(browser);
    default:
      return nullptr;
  }
}

bool IsShown(const ControlBase& control) {
  const ConditionResult condition = CheckControlCondition(*control.control());
  return condition == ConditionResult::Shown || condition == ConditionResult::GrayedOut;
}

}  // namespace

void Frame::FrameAddControls(const ControlRecord& record) {
  std::unique_ptr<ControlBase> control = MakeControl(record.type, browser_);
  if (control && Succeeded(control->Initialize(record))) Add(std::move(control));
}

void Frame::Add(std::unique_ptr<ControlBase> control) {
  control->SetAttributes(0, layout_.background);
  controls_.push_back(std::move(control));
}

size_t Frame::RowWidth() const { return layout_.area.width - Layout::kLabelIndent - kScrollBarRoom; }

std::vector<Frame::Row> Frame::ShownRows() const {
  std::vector<Row> rows;
  for (size_t i = 0, top = 0; i < controls_.size(); ++i) {
    if (!IsShown(*controls_[i])) continue;
    rows.push_back({i, top, std::clamp<size_t>(controls_[i]->HeightFor(RowWidth()), 1, layout_.area.height)});
    top += rows.back().height;
  }
  return rows;
}

bool Frame::Focus(size_t index) {
  if (Failed(controls_[index]->SetFocus(true))) return false;
  // Losing the focus cannot be refused; only taking it can.
  if (focused_ && *focused_ != index) (void)controls_[*focused_]->SetFocus(false);
  focused_ = index;
  return true;
}

void Frame::FocusFirst() {
  // Losing the focus cannot be refused; only taking it can.
  if (focused_) (void)controls_[*std::exchange(focused_, std::nullopt)]->SetFocus(false);
  first_line_ = 0;
  for (size_t i = 0; i < controls_.size() && !Focus(i); ++i) continue;
}

void Frame::FocusQuestion(uint16_t question_id) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i]->control()->question_id == question_id && Focus(i)) return;
  }
}

// False at either end. Stepping below 0 wraps the index past the size.
bool Frame::MoveFocus(bool down) {
  const size_t stride = down ? 1 : SIZE_MAX;
  for (size_t i = focused_ ? *focused_ + stride : SIZE_MAX; i < controls_.size(); i += stride) {
    if (Focus(i)) return true;
  }
  return false;
}

// Where the focus can go no further, the window moves on to show the rows that cannot take it.
void Frame::MoveFocusBy(bool down, size_t lines) {
  for (; lines > 0 && MoveFocus(down); --lines) continue;
  first_line_ = down ? first_line_ + lines : first_line_ - std::min(first_line_, lines);
}

void Frame::ScrollToFocus(const std::vector<Row>& rows, size_t total_height) {
  const size_t window = layout_.area.height;
  first_line_ = std::min(first_line_, total_height - std::min(total_height, window));
  for (const Row& row : rows) {
    const size_t bottom = row.top + row.height;
    if (row.control == focused_) first_line_ = std::clamp(first_line_, bottom - std::min(bottom, window), row.top);
  }
}

void Frame::DrawScrollBar(size_t total_height) const {
  const CellRect& area = layout_.area;
  const size_t track = area.height - 2;
  const size_t thumb_top = first_line_ * track / total_height;
  const size_t thumb_end = (first_line_ + area.height) * track / total_height;
  std::u16string bar(1, glyph::kUpTriangle);
  for (size_t i = 0; i < track; ++i) bar += i >= thumb_top && i <= thumb_end ? glyph::kFullBlock : glyph::kLightShade;
  bar += glyph::kDownTriangle;
  for (size_t i = 0; i < bar.size(); ++i) {
    TextDrawStringAt(area.column + area.width - 1, area.row + i, bar.substr(i, 1),
                     layout_.foreground | layout_.background);
  }
}

Status Frame::Draw() {
  // An edit may have hidden or grayed the focused row, or shown the first that can take the focus.
  if (!focused_ || (!Focus(*focused_) && !MoveFocus(true) && !MoveFocus(false))) {
    const size_t first_line = first_line_;
    FocusFirst();
    first_line_ = first_line;
  }
  const CellRect& area = layout_.area;
  const std::vector<Row> rows = ShownRows();
  const size_t total_height = rows.empty() ? 0 : rows.back().top + rows.back().height;
  ScrollToFocus(rows, total_height);

  TextFillRect(area, layout_.foreground | layout_.background);
  for (const Row& row : rows) {
    if (row.top < first_line_ || row.top + row.height > first_line_ + area.height) continue;
    ControlBase& control = *controls_[row.control];
    control.SetPosition(area.column + Layout::kLabelIndent, area.row + row.top - first_line_);
    control.SetSize(RowWidth(), row.height);
    // A control that is not shown says so, and its rows stay blank.
    (void)control.Draw();
  }
  if (total_height > area.height) DrawScrollBar(total_height);
  TextMarkRowsDirty(area.row, area.row + area.height - 1);
  return Status::Success;
}

Status Frame::HandleAction(ActionObject& action) {
  if (action.ticks() > 0) {
    bool changed = false;
    for (const auto& control : controls_) changed |= Succeeded(control->HandleAction(action));
    return changed ? Status::Success : Status::Unsupported;
  }
  if (focused_ && Succeeded(controls_[*focused_]->HandleAction(action))) return Status::Success;

  using enum BrowserAction;
  const BrowserAction meaning = action.ToBrowserAction();
  if (meaning == Up || meaning == Down) {
    MoveFocusBy(meaning == Down, 1);
  } else if (meaning == PageUp || meaning == PageDown) {
    MoveFocusBy(meaning == PageDown, layout_.area.height - 1);
  } else if (meaning == Home || meaning == End) {
    MoveFocusBy(meaning == End, controls_.size() * layout_.area.height);
  } else {
    return Status::Unsupported;
  }
  return Status::Success;
}

}  // namespace ovi::text
