#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Measuring, cutting and wrapping texts for the text screen. Widths are in cells: a wide glyph takes two, and colour
// escapes and the glyph-width markers take none.
namespace ovi {

inline constexpr char16_t kNarrowMarker = 0xFFF0;
inline constexpr char16_t kWideMarker = 0xFFF1;

bool TextIsWideChar(char16_t character);
size_t TextCells(std::u16string_view text);
size_t TextWidestLine(std::u16string_view text);

// How many leading code units fit into `width` cells.
size_t TextFitChars(std::u16string_view text, size_t width);
std::u16string_view TextCut(std::u16string_view text, size_t width);
// The text itself when it fits into `width` cells, else as much of it as fits together with "...".
std::u16string TextShorten(std::u16string_view text, size_t width);

// Splits at CR LF, LF and CR. A break at the very end does not start another line.
std::vector<std::u16string_view> TextSplitLines(std::u16string_view text);

// Breaks at spaces where it can. The colour that an escape selected is carried over to the lines that follow.
std::vector<std::u16string> TextWrapLines(std::u16string_view text, size_t width);

}  // namespace ovi
