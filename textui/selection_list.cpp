#include "textui/selection_list.h"

#include <algorithm>

#include "core/forms/options.h"
#include "core/hii_strings.h"
#include "core/support.h"
#include "textui/action_object.h"
#include "textui/box_characters.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi {
namespace {

constexpr size_t kBorderCells = 2;
constexpr size_t kItemIndent = 2;
constexpr size_t kItemMargins = 2 * kItemIndent;
constexpr size_t kTitleMargins = 7;
constexpr size_t kFooterMargins = 4;
constexpr size_t kSpareColumns = 6;  // of the screen's width, beside the widest item
constexpr size_t kSpareRows = 10;    // of the screen's height, for the title and the footer

}  // namespace

Status SelectionList::Initialize(const ControlRecord& question) {
  if (const Status status = PopupWindow::Initialize(question); Failed(status)) return status;
  const OneOfOptions options = GetOneOfOptions(question);
  if (options.options.empty()) return Status::NotFound;

  std::vector<std::u16string> texts;
  for (const auto& option : options.options) texts.push_back(HiiText(options.package, option.text));
  InitFromTexts(StrStripAttributeEscapes(HiiText(question.handle, question.prompt)), texts);
  return Status::Success;
}

void SelectionList::InitFromTexts(std::u16string title, const std::vector<std::u16string>& options) {
  MenuRecord list{.title = std::move(title)};
  for (const std::u16string& text : options) list.items.push_back({.text = text});
  InitFromOptions(std::move(list));
  layout_ = Layout::Plain;
}

void SelectionList::InitFromOptions(MenuRecord menu) {
  Hide();
  layout_ = Layout::Framed;
  title_ = std::move(menu.title);
  footer_ = std::move(menu.footer);
  items_ = std::move(menu.items);
  shown_count_ = std::find_if(items_.begin(), items_.end(), std::mem_fn(&ListItem::hidden)) - items_.begin();
  selected_ = first_shown_ = 0;
  UsePopupColors();
  LayOut();
}

void SelectionList::LayOut() {
  size_t width = 0;
  for (size_t i = 0; i < shown_count_; ++i) width = std::max(width, TextCells(items_[i].text));
  if (!title_.empty()) width = std::max(width, TextCells(title_) + kTitleMargins);
  if (!footer_.empty()) width = std::max(width, TextWidestLine(footer_) + kFooterMargins);
  width = std::min(width, TextColumns() - kSpareColumns) + kItemMargins;

  SetSize(width, std::min(shown_count_ + kBorderCells, TextRows() - kSpareRows));
  if (Scrolls()) ++area_.width;
}

size_t SelectionList::WindowRows() const { return area_.height - kBorderCells; }

Status SelectionList::Draw() {
  // Drawing goes into the screen buffer, which takes all it is given.
  (void)PopupWindow::Draw();
  if (Scrolls()) {
    FollowSelection();
    DrawScrollBar();
  }
  for (size_t i = first_shown_; i < std::min(first_shown_ + WindowRows(), shown_count_); ++i) DrawItem(i);
  MarkWindowDirty();
  return Status::Success;
}

void SelectionList::FollowSelection() {
  const size_t past_window = first_shown_ + WindowRows();
  const bool jumps = selected_ > past_window && selected_ + WindowRows() <= shown_count_;
  if (selected_ < first_shown_ || jumps) {
    first_shown_ = selected_;
  } else if (selected_ >= past_window) {
    first_shown_ = selected_ + 1 - WindowRows();
  }
}

void SelectionList::DrawScrollBar() const {
  const size_t rows = WindowRows();
  const size_t thumb_top = 1 + first_shown_ * rows / shown_count_;
  const size_t thumb_bottom = 1 + (first_shown_ + rows - 1) * rows / shown_count_;
  for (size_t i = 0; i < rows; ++i) {
    const bool thumb = i >= std::min(thumb_top, rows - 2) && i <= thumb_bottom;
    char16_t part = thumb ? glyph::kFullBlock : glyph::kLightShade;
    if (i == 0) part = glyph::kUpTriangle;
    if (i == rows - 1) part = glyph::kDownTriangle;
    TextDrawStringAt(area_.column + area_.width - 2, area_.row + 1 + i, {&part, 1}, attribute());
  }
}

void SelectionList::DrawItem(size_t position) const {
  const ListItem& item = items_[position];
  const size_t row = area_.row + 1 + position - first_shown_;
  if (item.separator) {
    if (Scrolls()) return TextDrawRule(area_.column, row, area_.width - 2, glyph::kLeftJunction, glyph::kHorizontal);
    return TextDrawRule(area_.column, row, area_.width, glyph::kLeftJunction, glyph::kRightJunction);
  }

  TextAttribute colors = position == selected_ ? kHighlightAttribute : attribute();
  if (item.kind == efi::MenuItemKind::Grayed) colors = background_ | Foreground(TextColor::LightGray);
  const size_t width = area_.width - kItemMargins - (Scrolls() ? 1 : 0);
  TextDrawStringAt(area_.column + kItemIndent, row, TextCut(item.text, width), colors);
}

void SelectionList::Select(size_t position) {
  if (shown_count_ > 0) selected_ = std::min(position, shown_count_ - 1);
}

void SelectionList::SelectNext() { Step(1); }

void SelectionList::SelectPrevious() { Step(shown_count_ - 1); }

void SelectionList::Step(size_t stride) {
  size_t position = selected_;
  for (size_t tries = 0; tries < shown_count_; ++tries) {
    position = (position + stride) % shown_count_;
    if (items_[position].selectable()) return Select(position);
  }
}

Status SelectionList::HandleAction(ActionObject& action) {
  if (!action.key()) return Status::Unsupported;
  const bool menu = layout_ == Layout::Framed;
  const size_t page = WindowRows() - 1;

  const BrowserAction meaning = action.ToBrowserAction();
  if (meaning == BrowserAction::Up) {
    SelectPrevious();
  } else if (meaning == BrowserAction::Down) {
    SelectNext();
  } else if (meaning == BrowserAction::Enter) {
    if (selected_ < shown_count_ && items_[selected_].selectable()) Report(selected_);
  } else if (meaning == BrowserAction::Escape) {
    Report(std::nullopt);
  } else if (menu) {
    HandleHotKey(*action.key());
  } else if (meaning == BrowserAction::PageUp) {
    Select(selected_ - std::min(selected_, page));
  } else if (meaning == BrowserAction::PageDown) {
    Select(selected_ + page);
  }
  return Status::Success;
}

void SelectionList::HandleHotKey(const KeyRecord& key) {
  for (size_t i = 0; i < items_.size(); ++i) {
    const size_t position = (selected_ + i) % items_.size();
    const ListItem& item = items_[position];
    const bool reachable = item.selectable() || item.kind == efi::MenuItemKind::Hidden;
    if (!reachable || item.hot_key == KeyBinding{} || !KeyMatches(key, item.hot_key)) continue;
    if (!item.hidden()) selected_ = position;
    return Report(position);
  }
}

void SelectionList::Report(std::optional<size_t> position) const {
  if (callback_) callback_(position);
}

}  // namespace ovi
