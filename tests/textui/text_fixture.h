#pragma once

#include <string>

#include "tests/bed/bed.h"

namespace ovi::bed {

// The loaded driver, with an empty 100 by 31 text screen and nobody polling the keyboard.
class TextScreenTest : public BedTest {
 protected:
  TextScreenTest();
};

struct TextPosition {
  size_t column = 0;
  size_t row = 0;
  bool operator==(const TextPosition&) const = default;
};

// Where the console shows the text; the test fails when it does not.
TextPosition FindText(std::u16string_view text);
uint8_t AttributeOfText(std::u16string_view text);
// The console's rows that are not empty, without the margin that they have in common.
std::string TrimmedConsoleText();

}  // namespace ovi::bed
