/*
 * Checks that the three built fonts have a glyph for each printable character of the string files,
 * and that bytes which are no font give no typeface.
 */
#include "gui/kit/typeface.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/bed/display.h"
#include "tests/gui/kit/pictures.h"
#include "tools/common/host_files.h"

namespace ovi::kit {
namespace {

// A label has one typeface and no fallback, so a gap would show as a box.
TEST(Fonts, EachCoversEveryCharacterOfEveryLanguage) {
  std::u32string characters = U"←↑→↓°";
  for (const auto& file : std::filesystem::directory_iterator(bed::SourcePath("resources/strings"))) {
    if (file.path().extension() != ".txt") continue;
    const Bytes utf8 = tools::ReadHostFileOrQuit(file.path());
    // Converting a path to UTF-32 serves as the UTF-8 decoder.
    characters += std::filesystem::path(std::string(utf8.begin(), utf8.end())).u32string();
  }
  // Had no file been found or decoded rightly, the loop below would test little more than the
  // arrows.
  ASSERT_NE(characters.find(U'한'), characters.npos);
  for (const char* font : {"regular.ttf", "bold.ttf", "condensed.ttf"}) {
    const Typeface& typeface = BuiltTypeface(font);
    for (const char32_t character : characters) {
      // Control characters such as line feeds need no glyph.
      ASSERT_TRUE(character < U' ' || typeface.HasGlyph(character)) << font << " lacks " << uint32_t{character};
    }
  }
}

TEST(Typeface, RefusesWhatIsNoFont) {
  EXPECT_FALSE(Typeface::FromMemory({}));
  EXPECT_FALSE(Typeface::FromMemory(Bytes(300, 1)));
}

}  // namespace
}  // namespace ovi::kit
