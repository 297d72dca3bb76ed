/*
 * Puts the console into a known empty text mode and reads it back as positions, attributes and
 * plain text, for tests that draw and flush beforehand.
 */
#include "tests/textui/text_fixture.h"

#include <algorithm>

#include "base/text.h"
#include "boot/post_screen.h"
#include "textui/display.h"
#include "textui/text_screen.h"

namespace ovi::bed {

TextScreenTest::TextScreenTest() {
  InstallBoard();
  EXPECT_EQ(LoadDriver(), Status::Success);
  // This timer would otherwise take the keys that a test queues.
  ClosePostKeyPollTimer();
  SetConsoleScreenMode(efi::ScreenMode::Text);
  TextSetGeometry(kFullTextGeometry);
  TextSetDesiredMode();
  TextClearScreen();
  TextFlushLines();
}

TextPosition FindText(std::u16string_view text) {
  for (size_t row = 0; row < TextCells().size(); ++row) {
    std::u16string line;
    // Every cell adds one character, so an index into the line is also a column.
    for (const TextCell& cell : TextCells()[row]) line += cell.character;
    if (const size_t column = line.find(text); column != line.npos) return {column, row};
  }
  ADD_FAILURE() << '"' << ToUtf8(text) << "\" is not on the screen:\n" << ConsoleText();
  return {};
}

uint8_t AttributeOfText(std::u16string_view text) {
  // For a missing text this is the top left cell, but FindText has already failed the test.
  const TextPosition position = FindText(text);
  return TextCells()[position.row][position.column].attribute;
}

std::string TrimmedConsoleText() {
  const std::string screen = ConsoleText();
  std::vector<std::string_view> lines = Split(screen, '\n');
  std::erase(lines, "");
  size_t margin = SIZE_MAX;
  // The smallest indent goes from all lines: indents of 3 and 5 become 0 and 2.
  for (const std::string_view line : lines) margin = std::min(margin, line.find_first_not_of(' '));
  std::string text;
  for (const std::string_view line : lines) text.append(line.substr(margin)) += '\n';
  return text;
}

}  // namespace ovi::bed
