#include "textui/message_area.h"

#include <algorithm>
#include <span>

#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi {
namespace {

constinit PostMessageArea message_area;

std::span<Cell> RowCells(size_t row) {
  return std::span(TextWorkingBuffer()).subspan(row * TextColumns(), TextColumns());
}

// Takes the line break at the start of `text` off it, and tells whether it feeds a line. A CR alone does not.
bool TakeLineBreak(std::u16string_view& text) {
  const bool pair = text.starts_with(u"\r\n") || text.starts_with(u"\n\r");
  const bool feeds = pair || text.front() == u'\n';
  text.remove_prefix(pair ? 2 : 1);
  return feeds;
}

}  // namespace

PostMessageArea& TheMessageArea() { return message_area; }

void PostMessageArea::Reset(TextGeometry size) {
  top_row_ = 0;
  bottom_row_ = size.rows;
  right_column_ = size.columns;
  cursor_ = {};
}

// The geometry can shrink at any time, and a tall logo can push the top below the usual bottom.
size_t PostMessageArea::BottomRow() const { return std::min(std::max(bottom_row_, top_row_), TextRows() - 1); }

void PostMessageArea::WriteAtCursor(std::u16string_view text, Ending ending) {
  const bool own_line = ending == Ending::NewLine;
  if (own_line && cursor_.row > BottomRow()) {
    ScrollUp();
    cursor_ = {.column = 0, .row = BottomRow()};
  }

  const size_t limit = own_line ? std::min(right_column_, TextColumns()) : TextColumns();
  while (!text.empty()) {
    const std::u16string_view line = text.substr(0, text.find_first_of(u"\r\n"));
    const std::u16string_view shown = TextCut(line, limit - std::min(cursor_.column, limit));
    TextDrawStringAt(cursor_.column, cursor_.row, shown, attribute_);
    cursor_.column += TextCells(shown);

    text.remove_prefix(line.size());
    if (text.empty()) break;
    cursor_.column = 0;
    if (TakeLineBreak(text) && ++cursor_.row > BottomRow()) {
      ScrollUp();
      cursor_.row = BottomRow();
    }
  }

  if (placed_) {
    TextMarkRowsDirty(top_row_, cursor_.row);
    TextFlushLines();
  }
  if (own_line) cursor_ = {.column = 0, .row = cursor_.row + 1};
}

void PostMessageArea::ScrollUp() {
  const size_t width = std::min(right_column_, TextColumns());
  const size_t bottom = BottomRow();
  for (size_t row = top_row_; row < bottom; ++row) std::copy_n(RowCells(row + 1).begin(), width, RowCells(row).begin());
  for (Cell& cell : RowCells(bottom).first(width)) cell.character = u' ';
}

void PostMessageArea::PlaceAt(size_t first_row) {
  if (!placed_) MoveDownTo(std::min(first_row, TextRows() - 1));
  placed_ = true;

  const size_t end_row = cursor_.row + (cursor_.column > 0 ? 1 : 0);
  if (top_row_ >= end_row) return;
  TextMarkRowsDirty(top_row_, end_row - 1);
  TextFlushLines();
}

void PostMessageArea::MoveDownTo(size_t first_row) {
  top_row_ = first_row;

  // The newest lines survive, the one that the cursor stands in included.
  const size_t written = std::min(cursor_.row + (cursor_.column > 0 ? 1 : 0), TextRows());
  const size_t kept = std::min(written, BottomRow() - first_row + 1);
  const size_t dropped = written - kept;

  const std::span<Cell> cells = TextWorkingBuffer();
  const auto source = cells.subspan(dropped * TextColumns(), kept * TextColumns());
  const std::vector<Cell> lines(source.begin(), source.end());
  std::fill_n(cells.begin(), written * TextColumns(), Cell{});
  std::copy(lines.begin(), lines.end(), cells.begin() + first_row * TextColumns());
  cursor_.row = cursor_.row - dropped + first_row;
}

void PostMessageArea::NarrowColumns(size_t columns) {
  if (columns >= TextColumns()) return;
  const size_t rows = std::min(cursor_.row + 1, TextRows());
  const std::span<Cell> cells = TextWorkingBuffer();
  for (size_t row = 1; row < rows; ++row) std::copy_n(RowCells(row).begin(), columns, cells.begin() + row * columns);
  std::fill(cells.begin() + rows * columns, cells.begin() + rows * TextColumns(), Cell{});
}

}  // namespace ovi
