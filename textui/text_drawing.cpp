#include "textui/text_drawing.h"

#include <algorithm>
#include <span>
#include <string>

#include "textui/box_characters.h"
#include "textui/color_escape.h"
#include "textui/text_measure.h"

namespace ovi {
namespace {

constexpr size_t kRuleEnds = 2;

std::span<Cell> ScreenCells() { return std::span(TextWorkingBuffer()).first(TextColumns() * TextRows()); }

}  // namespace

void TextDrawStringAt(size_t column, size_t row, std::u16string_view text, TextAttribute attribute) {
  const std::span<Cell> cells = ScreenCells();
  if (row >= TextRows() || column >= cells.size()) return;

  size_t index = row * TextColumns() + column;
  TextAttribute current = attribute;
  while (!text.empty() && index < cells.size()) {
    if (const auto escape = ParseAnsiColorEscape(text)) {
      current = escape->AppliedTo(attribute);
      text.remove_prefix(escape->length);
      continue;
    }
    const char16_t character = text.front();
    text.remove_prefix(1);
    if (character == kNarrowMarker || character == kWideMarker) continue;

    cells[index].character = character;
    const size_t end = std::min(index + (TextIsWideChar(character) ? 2 : 1), cells.size());
    for (; index < end; ++index) {
      if (current != kKeepAttribute) cells[index].attribute = current;
    }
  }
}

void TextPrintAt(const CellRect& area, std::u16string_view text, TextAttribute attribute) {
  const auto lines = TextWrapLines(text, area.width);
  for (size_t i = 0; i < std::min(lines.size(), area.height); ++i) {
    TextDrawStringAt(area.column, area.row + i, lines[i], attribute);
  }
}

void TextDrawAlignedAt(size_t left, size_t right, size_t row, TextAlignment alignment, std::u16string_view text,
                       TextAttribute attribute) {
  const size_t width = right > left ? right - left : 0;
  if (alignment == TextAlignment::Center) text = TextCut(text, width);
  const size_t spare = width - std::min(TextCells(text), width);

  size_t column = left;
  if (alignment == TextAlignment::Center) column += spare / 2;
  if (alignment == TextAlignment::Right) column += spare;
  TextDrawStringAt(column, row, text, attribute);
}

void TextSetCell(char16_t character, size_t index) {
  const std::span<Cell> cells = ScreenCells();
  if (index < cells.size()) cells[index] = {character, kHighlightAttribute};
}

void TextFillRect(const CellRect& area, TextAttribute attribute) {
  const size_t right = std::min(area.column + area.width, TextColumns() - 1);
  const size_t bottom = std::min(area.row + area.height, TextRows() - 1);
  if (area.column >= right) return;

  const std::span<Cell> cells = ScreenCells();
  for (size_t row = area.row; row < bottom; ++row) {
    const size_t first = row * TextColumns() + area.column;
    // A wide glyph that reaches into the rectangle would swallow its first cell.
    if (area.column > 0 && TextIsWideChar(TextShadowBuffer()[first - 1].character)) cells[first - 1].character = u' ';
    std::fill_n(cells.begin() + first, right - area.column, Cell{u' ', attribute});
  }
}

void TextDrawRule(size_t column, size_t row, size_t width, char16_t left_end, char16_t right_end) {
  std::u16string rule(std::max(width, kRuleEnds), glyph::kHorizontal);
  rule.front() = left_end;
  rule.back() = right_end;
  TextDrawStringAt(column, row, rule, kKeepAttribute);
}

void TextDrawBorder(const CellRect& area) {
  if (area.height == 0) return;
  const size_t right = area.column + std::max(area.width, kRuleEnds) - 1;
  const size_t bottom = area.row + area.height - 1;

  TextDrawRule(area.column, area.row, area.width, glyph::kTopLeft, glyph::kTopRight);
  TextDrawRule(area.column, bottom, area.width, glyph::kBottomLeft, glyph::kBottomRight);
  for (size_t row = area.row + 1; row < bottom; ++row) {
    for (const size_t column : {area.column, right})
      TextDrawStringAt(column, row, {&glyph::kVertical, 1}, kKeepAttribute);
  }
}

void TextDrawBox(const CellRect& area, TextAttribute attribute, BoxStyle style) {
  if (style.shadow) {
    TextFillRect({area.column + kShadowColumns, area.row + kShadowRows, area.width, area.height},
                 Colors(TextColor::Black, TextColor::Black));
  }
  TextFillRect(area, attribute);
  if (style.border && area.width > 0) TextDrawBorder(area);
}

}  // namespace ovi
