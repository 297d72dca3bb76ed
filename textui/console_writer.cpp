#include "textui/console_writer.h"

#include <algorithm>
#include <string>

#include "textui/text_measure.h"

namespace ovi {
namespace {

// Writing this many cells that have not changed costs less than moving the cursor past them.
constexpr size_t kCheapCells = 10;

size_t GlyphCells(const Cell& cell) { return TextIsWideChar(cell.character) ? 2 : 1; }

// The cells at the start of the row that share one attribute, without splitting a wide glyph.
size_t RunLength(std::span<const Cell> cells) {
  size_t length = 0;
  while (length < cells.size() && cells[length].attribute == cells.front().attribute)
    length += GlyphCells(cells[length]);
  return std::min(length, cells.size());
}

struct Stretch {
  size_t begin = 0;
  size_t end = 0;
};

// From the first glyph that changed to the last. A wide glyph that is partly overwritten goes altogether.
Stretch ChangedGlyphs(std::span<const Cell> drawn, std::span<const Cell> shown) {
  Stretch changed{drawn.size(), 0};
  size_t stale_until = 0;
  for (size_t i = 0, next = 0; i < drawn.size(); i = next) {
    next = std::min(i + GlyphCells(drawn[i]), drawn.size());
    if (i >= stale_until && std::equal(&drawn[i], drawn.data() + next, &shown[i])) continue;
    changed = {std::min(changed.begin, i), next};
    stale_until = next - 1 + GlyphCells(shown[next - 1]);
  }
  return changed;
}

}  // namespace

void ConsoleWriter::UpdateRow(size_t row, std::span<const Cell> drawn, std::span<const Cell> shown) {
  if (std::equal(drawn.begin(), drawn.end(), shown.begin())) return;
  // A console that cannot hide its cursor shows it, and the row is still written.
  (void)console_.EnableCursor(&console_, false);
  cursor_column_.reset();

  for (size_t column = 0, length = 0; column < drawn.size(); column += length) {
    length = RunLength(drawn.subspan(column));
    Stretch part = ChangedGlyphs(drawn.subspan(column, length), shown.subspan(column, length));
    if (part.begin <= kCheapCells) part.begin = 0;
    if (length - part.end <= kCheapCells) part.end = length;
    if (part.begin < part.end)
      Write(row, column + part.begin, drawn.subspan(column + part.begin, part.end - part.begin));
  }
}

void ConsoleWriter::Write(size_t row, size_t column, std::span<const Cell> run) {
  std::u16string text;
  for (size_t i = 0; i < run.size(); i += GlyphCells(run[i])) text += run[i].character;

  // A console that refuses one of these loses only these cells, until the screen is next drawn whole.
  if (attribute_ != run.front().attribute) (void)console_.SetAttribute(&console_, run.front().attribute);
  if (cursor_column_ != column) (void)console_.SetCursorPosition(&console_, column, row);
  (void)console_.OutputString(&console_, text.c_str());
  attribute_ = run.front().attribute;
  cursor_column_ = column + run.size();
  // Some consoles draw a wide glyph in two cells but move their cursor by one.
  if (text.size() != run.size()) cursor_column_.reset();
}

}  // namespace ovi
