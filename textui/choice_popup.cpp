/*
 * Lays out, draws and answers a message box with buttons, a progress bar or neither. The
 * constructor takes buttons and colours from the content and fixes the size from the texts; a
 * later message or percentage appears with the next Draw. Keys move `selected_`, and Enter or Esc
 * sets `choice_`, which ends the loop in ChoicePopupRun. The order of drawing matters, because the
 * percentage and the footer are written over lines that are already there.
 */
#include "textui/choice_popup.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "core/flow_state.h"
#include "core/hii_strings.h"
#include "core/links.h"
#include "core/message_box_record.h"
#include "resources/strings/boxes.h"
#include "textui/action_object.h"
#include "textui/box_characters.h"
#include "textui/display.h"
#include "textui/text_measure.h"

namespace ovi {
namespace {

using efi::MessageBoxColors;
using efi::MessageBoxType;

constexpr size_t kWidestBox = 45;
constexpr size_t kBorderCells = 2;
constexpr size_t kTextMargins = 4;  // the frame and a blank on either side; the same above and below
// Used only when the footer decides the width; it leaves two blanks more on either side than a
// message gets.
constexpr size_t kFooterMargins = 8;
constexpr size_t kButtonRows = 2;
constexpr size_t kWidestButton = 10;
constexpr size_t kNarrowestProgressBox = 12;
constexpr size_t kFullPercent = 100;

TextAttribute BoxAttribute(MessageBoxColors colors) {
  using enum TextColor;
  switch (colors) {
    case MessageBoxColors::Light:
      return Colors(Blue, LightGray);
    case MessageBoxColors::Success:
      return Colors(White, Green);
    case MessageBoxColors::Error:
    case MessageBoxColors::Critical:
      return Colors(White, Red);
    case MessageBoxColors::Notice:
    case MessageBoxColors::Question:
      return Colors(White, LightGray);
    default:
      return Colors(White, Blue);
  }
}

// `listed` counts only for a ButtonList. The order here fixes the answers, since a choice is an
// index into this list: 0 for Ok or Yes, 1 for Cancel or No.
std::vector<std::u16string> ButtonTexts(MessageBoxType type, std::vector<std::u16string> listed) {
  switch (type) {
    case MessageBoxType::Ok:
      return {OwnText(StringId::Ok)};
    case MessageBoxType::OkCancel:
      return {OwnText(StringId::Ok), OwnText(StringId::Cancel)};
    case MessageBoxType::YesNo:
      return {OwnText(StringId::Yes), OwnText(StringId::No)};
    case MessageBoxType::ButtonList:
      return listed;
    default:
      return {};
  }
}

// The most blocks, up to `cells`, that each stand for a whole number of percent and leave at most two over.
size_t ProgressBlocks(size_t cells) {
  // A block count passes if it divides 100, 99 or 98. For 43 cells the search goes down to 33,
  // with 3 percent to a block and 1 percent over. It ends at 1 at the latest, which divides
  // everything.
  const auto fits = [](size_t blocks) { return kFullPercent % blocks == 0 || 99 % blocks == 0 || 98 % blocks == 0; };
  while (!fits(cells)) --cells;
  return cells;
}

}  // namespace

// `type_` must stay declared before `buttons_` in the class, because the button texts are chosen
// by it during initialization.
ChoicePopup::ChoicePopup(Content content)
    : type_(efi::ButtonsOf(content.type)), buttons_(ButtonTexts(type_, std::move(content.buttons))) {
  for (std::u16string& button : buttons_) button.resize(TextFitChars(button, kWidestButton));
  title_ = std::move(content.title);
  footer_ = std::move(content.footer);
  const TextAttribute colors = BoxAttribute(content.colors);
  SetAttributes(colors & kForegroundBits, colors & kBackgroundBits);

  memo_.SetAttributes(foreground_, background_);
  // A box type with an alignment out of range keeps the centred one set first.
  (void)memo_.SetAlignment(TextAlignment::Center);
  (void)memo_.SetAlignment(static_cast<TextAlignment>(efi::AlignmentOf(content.type)));
  // The memo needs its text before LayOut asks it for a height. The message is not moved, as
  // LayOut still measures it.
  memo_.SetText(content.message);
  LayOut(content.message);

  // What a loader left on the screen is not ours to put back.
  if (CurrentPostState() == PostState::Booting) {
    GopClearScreen();
    TextClearScreen();
  }
}

void ChoicePopup::LayOut(std::u16string_view message) {
  size_t width = std::max(TextWidestLine(message), TextCells(title_)) + kTextMargins;
  // The footer takes part only when it is shown. A 20-cell footer over a 10-cell message finds a
  // width of 14, too narrow for 24, and makes it 28.
  if (!has_buttons() && TextCells(footer_) + kTextMargins > width) width = TextCells(footer_) + kFooterMargins;
  if (type_ == MessageBoxType::Progress) width = std::max(width, kNarrowestProgressBox);
  // However short the message, the buttons must not touch each other or the frame.
  for (const std::u16string& button : buttons_) {
    // For a pair with a button of 6 cells this gives 3 * 7 + 1 = 22. ButtonColumn then starts the
    // two at 5 and 12, one cell apart.
    width = std::max(width, (buttons_.size() + 1) * (TextCells(button) + 1) + 1);
  }
  width = std::min(width, kWidestBox);

  const size_t other_rows = kTextMargins + (type_ == MessageBoxType::NoButtons ? 0 : kButtonRows);
  // The height is measured at the final width, so this has to follow the cap. On a 25-row screen a
  // box with buttons has 6 other rows and shows at most 17 lines, which keeps two rows of the
  // screen free.
  const size_t lines = std::min(memo_.HeightFor(width - kBorderCells), TextRows() - kBorderCells - other_rows);
  // The extra row is the blank one between the message and the rule or frame below it.
  memo_.SetSize(width - kBorderCells, lines + 1);
  SetSize(width, lines + other_rows);
}

void ChoicePopup::SetMessage(std::u16string message) { memo_.SetText(std::move(message)); }

// The cap also lets DrawProgress recognize a finished bar by comparing with exactly 100.
void ChoicePopup::SetPercent(uint64_t percent) { percent_ = std::min<uint64_t>(percent, kFullPercent); }

Status ChoicePopup::Draw() {
  // Drawing goes into the screen buffer, which takes all it is given.
  (void)PopupWindow::Draw();
  memo_.SetPosition(area_.column + 1, area_.row + 2);
  (void)memo_.Draw();

  const size_t last_row = area_.row + area_.height - 1;
  if (type_ != MessageBoxType::NoButtons) {
    // This rule must come before DrawProgress, which writes the percentage over the middle of it.
    TextDrawRule(area_.column, last_row - kButtonRows, area_.width, glyph::kLeftJunction, glyph::kRightJunction);
    if (type_ == MessageBoxType::Progress) DrawProgress(last_row - 1);
    DrawButtons(last_row - 1);
  }
  // The footer replaces part of the frame's bottom line, so it is drawn after the frame.
  if (!has_buttons() && !footer_.empty()) DrawCentered(last_row, footer_);

  MarkWindowDirty();
  TextFlushLines();
  return Status::Success;
}

// A single Ok starts at the middle of the box and a pair near its thirds: at a width of 30,
// offsets 8 and 18. Listed buttons are centred in equal slots; there, two buttons of 6 cells get
// slots of 14 and offsets 5 and 19. The std::min keeps the unsigned difference from wrapping when
// a button is wider than its slot.
size_t ChoicePopup::ButtonColumn(size_t index, size_t cells) const {
  constexpr size_t kPairShift = 2;
  if (type_ == MessageBoxType::Ok) return area_.column + area_.width / 2;
  if (type_ != MessageBoxType::ButtonList) return area_.column + (index + 1) * (area_.width / 3) - kPairShift;
  const size_t slot = (area_.width - kBorderCells) / buttons_.size();
  return area_.column + 1 + index * slot + (slot - std::min(slot, cells)) / 2;
}

void ChoicePopup::DrawButtons(size_t row) const {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    TextDrawStringAt(ButtonColumn(i, TextCells(buttons_[i])), row, buttons_[i],
                     i == selected_ ? kHighlightAttribute : attribute());
  }
}

void ChoicePopup::DrawProgress(size_t row) const {
  TextDrawAlignedAt(area_.column, area_.column + area_.width, row - 1, TextAlignment::Center, Format(u"%d%%", percent_),
                    kKeepAttribute);
  const size_t cells = area_.width - kBorderCells;
  // The remainder means that whole blocks alone need not fill the bar, so 100 percent takes all
  // the cells. With 43 cells, 50 percent gives 50 / 3 = 16 blocks, 99 percent gives 33, and 100
  // percent gives 43.
  const size_t blocks = percent_ == kFullPercent ? cells : percent_ / (kFullPercent / ProgressBlocks(cells));
  TextDrawStringAt(area_.column + 1, row, std::u16string(std::min(blocks, cells), glyph::kFullBlock),
                   background_ | Foreground(TextColor::Cyan));
}

Status ChoicePopup::HandleAction(ActionObject& action) {
  if (!action.key()) return Status::Unsupported;
  switch (action.ToBrowserAction()) {
    case BrowserAction::Left:
      if (selected_ > 0) --selected_;
      return Draw();
    case BrowserAction::Right:
      // Adding to the index, not subtracting from the size, keeps this right without buttons,
      // where 0 - 1 would wrap. The selection stops at either end.
      if (selected_ + size_t{1} < buttons_.size()) ++selected_;
      return Draw();
    case BrowserAction::Enter:
      // A progress box has no buttons to move between, so Enter answers 0 there. A box with
      // neither buttons nor a bar ignores Enter and closes only on Esc.
      if (has_buttons() || type_ == MessageBoxType::Progress) choice_ = selected_;
      break;
    case BrowserAction::Escape:
      // This equals the index of the second button, so in a pair Esc answers the same as Cancel or
      // No.
      choice_ = kCancelled;
      action.Clear();
      break;
    default:
      break;
  }
  return Status::Success;
}

uint8_t ChoicePopupRun(ChoicePopup& popup, ActionObject& action) {
  while (!popup.choice()) {
    // As in Draw: the screen buffer takes all it is given.
    (void)popup.Draw();
    // A key the box does not know leaves it open, which is all the loop needs to see.
    if (action.Next()) (void)popup.HandleAction(action);
  }
  // Enter is still held in the action at this point; clearing it keeps the answer from being
  // handled again by the caller.
  action.Clear();
  return *popup.choice();
}

// No button texts are passed on, so this suits the types whose buttons are built in. The result is
// the index of the chosen button, or kCancelled.
uint8_t PopupShowAndWait(const MessageBoxRecord& record, MessageBoxType type) {
  ActionObject action;
  ChoicePopup popup({.title = OwnText(record.title), .message = OwnText(record.message), .type = type});
  return ChoicePopupRun(popup, action);
}

}  // namespace ovi
