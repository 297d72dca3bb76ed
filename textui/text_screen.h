#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "textui/text_attribute.h"

// The text screen. Everything is drawn into an image of the console in memory, and only TextFlushLines talks to ConOut,
// which is slow: it compares that image with a shadow of what the console shows and writes the difference.
namespace ovi {

struct TextGeometry {
  size_t columns = 0;
  size_t rows = 0;
  bool operator==(const TextGeometry&) const = default;
};

inline constexpr TextGeometry kFullTextGeometry = {100, 31};
inline constexpr TextGeometry kFallbackTextGeometry = {80, 24};

struct Cell {
  char16_t character = u' ';
  TextAttribute attribute = kPlainAttribute;
  bool operator==(const Cell&) const = default;
};

// Row after row, TextColumns() cells each. A wide glyph stands in the first of its two cells.
using ScreenBuffer = std::array<Cell, kFullTextGeometry.columns * kFullTextGeometry.rows>;

struct CellRect {
  size_t column = 0;
  size_t row = 0;
  size_t width = 0;
  size_t height = 0;

  bool Contains(size_t x, size_t y) const { return x - column < width && y - row < height; }
};

size_t TextRows();
size_t TextColumns();
TextGeometry TextScreenGeometry();
// Changes how the cells are laid out, not the console's mode. No geometry is larger than the full one.
void TextSetGeometry(TextGeometry geometry);

// What is drawn, and what the console shows.
ScreenBuffer& TextWorkingBuffer();
const ScreenBuffer& TextShadowBuffer();

void TextResetBuffer();
// Starts afresh with nothing drawn and nothing known about the console.
void TextResetScreenBuffers();

void TextMarkRowsDirty(size_t first_row, size_t last_row);
void TextMarkAllRowsDirty();
void TextFlushLines();

// Blanks the console and hides its cursor. What was drawn is kept, and comes back with the rows that are flushed.
void TextClearConsole(TextAttribute attribute = kPlainAttribute);
// Blanks the console and what was drawn.
void TextClearScreen();

// For those who paint the display themselves: the console now shows no text, or nobody knows what it shows.
void TextAssumeConsoleBlank();
void TextForgetConsole();
void TextForgetConsoleRow(size_t row);
// Changes whenever the whole screen is wiped or painted over, which makes what was saved of it worthless.
unsigned TextScreenEpoch();

// The size of ConOut's current mode; nothing without a console or when it will not say.
std::optional<TextGeometry> TextQueryConsoleMode();
// Selects the console mode that has the screen's geometry, or else mode 0 and the fallback geometry.
void TextSetDesiredMode();

void TextPlaceCursor(size_t column, size_t row, TextAttribute attribute);
void TextShowCursor(bool visible);
bool TextCursorVisible();

struct ScreenSnapshot {
  std::vector<Cell> cells;
};

ScreenSnapshot TextSaveScreen();
// Only the working buffer.
void TextRestoreBuffer(const ScreenSnapshot& snapshot);
// The same, and repaints the whole console.
void TextRestoreScreen(const ScreenSnapshot& snapshot);

}  // namespace ovi
