#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textui/text_screen.h"

// Drawing into the text screen's working buffer. Nothing here marks rows dirty: that is the caller's part.
namespace ovi {

enum class TextAlignment : uint8_t { Center = 0, Left = 1, Right = 2 };

struct BoxStyle {
  bool border = true;
  bool shadow = true;
};

// A shadow lies this far to the right of its box and below it.
inline constexpr size_t kShadowColumns = 2;
inline constexpr size_t kShadowRows = 1;

// Text that is too long for its row runs on into the next, and ends with the screen.
void TextDrawStringAt(size_t column, size_t row, std::u16string_view text, TextAttribute attribute);
// Wraps the text to the area's width and draws as many lines as the area has rows.
void TextPrintAt(const CellRect& area, std::u16string_view text, TextAttribute attribute);
// Aligns the text between the columns `left` and `right` (exclusive).
void TextDrawAlignedAt(size_t left, size_t right, size_t row, TextAlignment alignment, std::u16string_view text,
                       TextAttribute attribute);

void TextSetCell(char16_t character, size_t index);
// Leaves out the last row and the last column of the screen.
void TextFillRect(const CellRect& area, TextAttribute attribute);
// A single-line frame in the colours that the cells have.
void TextDrawBorder(const CellRect& area);
void TextDrawBox(const CellRect& area, TextAttribute attribute, BoxStyle style);
// A horizontal line of `width` cells, its two end characters included.
void TextDrawRule(size_t column, size_t row, size_t width, char16_t left_end, char16_t right_end);

}  // namespace ovi
