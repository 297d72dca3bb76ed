#include "textui/text_screen.h"

#include <algorithm>
#include <span>

#include "platform/firmware.h"
#include "textui/console_writer.h"

namespace ovi {
namespace {

// In the shadow: a cell of which nobody knows what it shows. Nothing that is drawn equals it.
constexpr Cell kUnknownCell{0, 0};

struct RowRange {
  size_t first;
  size_t last;
};

struct TextScreen {
  TextScreen() { shadow.fill(kUnknownCell); }

  TextGeometry geometry = kFullTextGeometry;
  ScreenBuffer working;
  ScreenBuffer shadow;
  std::optional<RowRange> dirty;
  unsigned epoch = 0;
};

TextScreen& Screen() {
  static TextScreen screen;
  return screen;
}

std::span<Cell> RowOf(ScreenBuffer& buffer, size_t row) {
  return std::span(buffer).subspan(row * TextColumns(), TextColumns());
}

void ReplaceShadow(Cell cell) {
  Screen().shadow.fill(cell);
  ++Screen().epoch;
}

std::optional<TextGeometry> QueryMode(efi::SimpleTextOutputProtocol& console, size_t mode) {
  TextGeometry size;
  if (Failed(console.QueryMode(&console, mode, &size.columns, &size.rows))) return std::nullopt;
  return size;
}

bool SelectMode(efi::SimpleTextOutputProtocol& console, TextGeometry size) {
  for (int32_t mode = 0; mode < console.mode->max_mode; ++mode) {
    if (QueryMode(console, mode) == size) return Succeeded(console.SetMode(&console, mode));
  }
  return false;
}

}  // namespace

size_t TextRows() { return Screen().geometry.rows; }
size_t TextColumns() { return Screen().geometry.columns; }
TextGeometry TextScreenGeometry() { return Screen().geometry; }

void TextSetGeometry(TextGeometry geometry) {
  if (geometry == Screen().geometry) return;
  Screen().geometry = {std::min(geometry.columns, kFullTextGeometry.columns),
                       std::min(geometry.rows, kFullTextGeometry.rows)};
  TextForgetConsole();
}

ScreenBuffer& TextWorkingBuffer() { return Screen().working; }
const ScreenBuffer& TextShadowBuffer() { return Screen().shadow; }

void TextResetBuffer() { Screen().working.fill(Cell{}); }

void TextResetScreenBuffers() {
  TextResetBuffer();
  TextForgetConsole();
}

void TextAssumeConsoleBlank() { ReplaceShadow(Cell{}); }
void TextForgetConsole() { ReplaceShadow(kUnknownCell); }
unsigned TextScreenEpoch() { return Screen().epoch; }

void TextForgetConsoleRow(size_t row) {
  for (Cell& cell : RowOf(Screen().shadow, row)) cell = kUnknownCell;
}

void TextMarkRowsDirty(size_t first_row, size_t last_row) {
  if (first_row > last_row) std::swap(first_row, last_row);
  std::optional<RowRange>& dirty = Screen().dirty;
  if (!dirty) dirty = {first_row, last_row};
  dirty = {std::min(dirty->first, first_row), std::max(dirty->last, last_row)};
}

void TextMarkAllRowsDirty() { TextMarkRowsDirty(0, TextRows() - 1); }

void TextFlushLines() {
  TextScreen& screen = Screen();
  efi::SimpleTextOutputProtocol* console = SystemTable().con_out;
  if (!screen.dirty || !console || screen.dirty->first >= TextRows()) return;

  const RowRange rows = *std::exchange(screen.dirty, std::nullopt);
  ConsoleWriter writer(*console);
  for (size_t row = rows.first; row <= std::min(rows.last, TextRows() - 1); ++row) {
    const std::span<Cell> drawn = RowOf(screen.working, row);
    const std::span<Cell> shown = RowOf(screen.shadow, row);
    // Writing the very last cell would scroll the console.
    const size_t length = TextColumns() - (row == TextRows() - 1 ? 1 : 0);
    writer.UpdateRow(row, drawn.first(length), shown.first(length));
    std::copy(drawn.begin(), drawn.end(), shown.begin());
  }
}

void TextClearConsole(TextAttribute attribute) {
  ReplaceShadow({u' ', attribute});
  efi::SimpleTextOutputProtocol* console = SystemTable().con_out;
  if (!console) return;
  // The console's own state is only what the user sees; a console that refuses a call keeps its last.
  (void)console->EnableCursor(console, false);
  (void)console->SetAttribute(console, attribute);
  (void)console->ClearScreen(console);
}

void TextClearScreen() {
  TextResetBuffer();
  TextClearConsole();
  TextMarkAllRowsDirty();
}

std::optional<TextGeometry> TextQueryConsoleMode() {
  efi::SimpleTextOutputProtocol* console = SystemTable().con_out;
  return console ? QueryMode(*console, console->mode->mode) : std::nullopt;
}

void TextSetDesiredMode() {
  efi::SimpleTextOutputProtocol* console = SystemTable().con_out;
  if (!console) return;
  // A console that cannot be reset keeps its mode, which the selection below then checks.
  (void)console->Reset(console, false);
  if (!SelectMode(*console, Screen().geometry)) {
    TextSetGeometry(kFallbackTextGeometry);
    (void)console->SetMode(console, 0);
  }
  TextAssumeConsoleBlank();
}

void TextPlaceCursor(size_t column, size_t row, TextAttribute attribute) {
  efi::SimpleTextOutputProtocol* console = SystemTable().con_out;
  if (!console) return;
  // As in the clearing above: a refused call keeps the console's last state, and only the cursor shows it.
  (void)console->SetAttribute(console, attribute);
  (void)console->SetCursorPosition(console, column, row);
  (void)console->EnableCursor(console, true);
}

void TextShowCursor(bool visible) {
  // As above: a refused call keeps the console's last state.
  if (efi::SimpleTextOutputProtocol* console = SystemTable().con_out) (void)console->EnableCursor(console, visible);
}

bool TextCursorVisible() { return SystemTable().con_out && SystemTable().con_out->mode->cursor_visible; }

ScreenSnapshot TextSaveScreen() { return {{Screen().working.begin(), Screen().working.end()}}; }

void TextRestoreBuffer(const ScreenSnapshot& snapshot) {
  if (snapshot.cells.size() != Screen().working.size()) return;
  std::copy(snapshot.cells.begin(), snapshot.cells.end(), Screen().working.begin());
}

void TextRestoreScreen(const ScreenSnapshot& snapshot) {
  TextRestoreBuffer(snapshot);
  TextForgetConsole();
  TextMarkAllRowsDirty();
  TextFlushLines();
}

}  // namespace ovi
