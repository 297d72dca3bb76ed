#include "textui/popup_window.h"

#include <algorithm>

#include "core/hooks.h"
#include "textui/color_scheme.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi {
namespace {

constexpr size_t kOversizeMargin = 10;
constexpr size_t kTitleRows = 2;
constexpr size_t kTitleIndent = 2;
constexpr size_t kBorderCells = 2;

}  // namespace

Status PopupWindow::SetFocus(bool focused) {
  focused_ = focused;
  return Status::Success;
}

void PopupWindow::UsePopupColors() {
  const ColorScheme scheme = CallHook<HookId::ColorScheme>();
  SetAttributes(scheme.popup_foreground, scheme.popup_background);
}

void PopupWindow::Center() {
  if (area_.width > TextColumns()) area_.width = TextColumns() - kOversizeMargin;
  area_.height = std::min(area_.height, TextRows());
  area_.column = (TextColumns() - area_.width) / 2;
  area_.row = (TextRows() - area_.height) / 2;
}

CellRect PopupWindow::Outline() const {
  CellRect outline = area_;
  if (layout_ == Layout::Plain) {
    outline.width += kShadowColumns;
    outline.height += kShadowRows;
    return outline;
  }
  const size_t above = title_.empty() ? 0 : std::min(kTitleRows, area_.row);
  const size_t below = footer_.empty() ? 0 : TextSplitLines(footer_).size() + 1;
  outline.row -= above;
  outline.height += above + below;
  return outline;
}

void PopupWindow::MarkWindowDirty() const {
  const CellRect outline = Outline();
  TextMarkRowsDirty(outline.row, outline.row + outline.height - 1);
}

Status PopupWindow::Draw() {
  Center();
  if (!backdrop_ || backdrop_->stale()) backdrop_.emplace(Outline());
  if (layout_ == Layout::Framed) {
    DrawFrames();
  } else {
    TextDrawBox(area_, attribute(), BoxStyle{});
    DrawTitle(area_.row);
  }
  return Status::Success;
}

void PopupWindow::DrawFrames() const {
  const CellRect outline = Outline();
  TextFillRect(outline, attribute());
  TextDrawBorder(area_);
  TextDrawBorder(outline);
  DrawTitle(area_.row - 1);

  size_t row = area_.row + area_.height;
  for (const std::u16string_view line : TextSplitLines(footer_)) {
    TextDrawAlignedAt(area_.column, area_.column + area_.width, row++, TextAlignment::Center,
                      TextShorten(line, area_.width - kBorderCells), kKeepAttribute);
  }
}

void PopupWindow::DrawTitle(size_t row) const {
  if (title_.empty()) return;
  if (!wrap_title_) return DrawCentered(row, title_);

  const size_t rows = (title_.size() + area_.width - 1) / area_.width;
  TextPrintAt({area_.column + kTitleIndent, row, area_.width - kTitleIndent - 1, rows}, title_, kKeepAttribute);
}

void PopupWindow::DrawCentered(size_t row, std::u16string_view text) const {
  constexpr size_t kCornersAndBlanks = 4;
  const std::u16string padded = u' ' + TextShorten(text, area_.width - std::min(area_.width, kCornersAndBlanks)) + u' ';
  TextDrawAlignedAt(area_.column, area_.column + area_.width, row, TextAlignment::Center, padded, kKeepAttribute);
}

}  // namespace ovi
