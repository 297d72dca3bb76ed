#include "textui/text_measure.h"

#include <algorithm>

#include "core/string_width.h"
#include "textui/color_escape.h"

namespace ovi {
namespace {

// The smallest piece of a text that can be cut off: a character or a whole escape.
struct Piece {
  size_t length;
  size_t cells;
};

Piece FirstPiece(std::u16string_view text) {
  if (const auto escape = ParseAnsiColorEscape(text)) return {escape->length, 0};
  if (text.front() == kNarrowMarker || text.front() == kWideMarker) return {1, 0};
  return {1, TextIsWideChar(text.front()) ? size_t{2} : size_t{1}};
}

// Takes one line of at most `width` cells off `paragraph`, and always at least one character.
std::u16string_view TakeLine(std::u16string_view& paragraph, size_t width) {
  size_t length = TextFitChars(paragraph, width);
  size_t consumed = length;
  if (length < paragraph.size()) {
    const size_t space = paragraph.substr(0, length).rfind(u' ');
    if (space != paragraph.npos && space > 0) {
      length = space;
      consumed = space + 1;
    } else {
      length = consumed = std::max<size_t>(length, 1);
    }
  }
  const std::u16string_view line = paragraph.substr(0, length);
  paragraph.remove_prefix(consumed);
  return line;
}

std::u16string_view LastEscape(std::u16string_view line, std::u16string_view earlier) {
  for (; !line.empty(); line.remove_prefix(1)) {
    if (const auto escape = ParseAnsiColorEscape(line)) earlier = line.substr(0, escape->length);
  }
  return earlier;
}

}  // namespace

bool TextIsWideChar(char16_t character) {
  // Asking the font costs a glyph rendering, and the flush asks about every cell.
  constexpr char16_t kLastAscii = 0x7F;
  return character > kLastAscii && StringColumns({&character, 1}) == 2;
}

size_t TextCells(std::u16string_view text) {
  size_t cells = 0;
  while (!text.empty()) {
    const Piece piece = FirstPiece(text);
    cells += piece.cells;
    text.remove_prefix(piece.length);
  }
  return cells;
}

size_t TextWidestLine(std::u16string_view text) {
  size_t widest = 0;
  for (const std::u16string_view line : TextSplitLines(text)) widest = std::max(widest, TextCells(line));
  return widest;
}

size_t TextFitChars(std::u16string_view text, size_t width) {
  size_t length = 0;
  while (length < text.size()) {
    const Piece piece = FirstPiece(text.substr(length));
    if (piece.cells > width) break;
    width -= piece.cells;
    length += piece.length;
  }
  return length;
}

std::u16string_view TextCut(std::u16string_view text, size_t width) {
  return text.substr(0, TextFitChars(text, width));
}

std::u16string TextShorten(std::u16string_view text, size_t width) {
  constexpr std::u16string_view kEllipsis = u"...";
  if (TextCells(text) <= width) return std::u16string(text);
  if (width < kEllipsis.size()) return std::u16string(TextCut(text, width));
  return std::u16string(TextCut(text, width - kEllipsis.size())).append(kEllipsis);
}

std::vector<std::u16string_view> TextSplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of(u"\r\n")));
    text.remove_prefix(lines.back().size());
    if (!text.empty()) text.remove_prefix(text.starts_with(u"\r\n") ? 2 : 1);
  }
  return lines;
}

std::vector<std::u16string> TextWrapLines(std::u16string_view text, size_t width) {
  std::vector<std::u16string> lines;
  std::u16string_view color;
  for (std::u16string_view paragraph : TextSplitLines(text)) {
    do {
      const std::u16string_view line = TakeLine(paragraph, width);
      lines.emplace_back(ParseAnsiColorEscape(line) ? u"" : color).append(line);
      color = LastEscape(line, color);
    } while (!paragraph.empty());
  }
  return lines;
}

}  // namespace ovi
