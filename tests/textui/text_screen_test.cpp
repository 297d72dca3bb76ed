/*
 * Checks the layer that draws into a grid of cells and sends the differences to the firmware
 * console, together with the wrapping and the message area built on it. Drawing changes only the
 * cells; the console follows at the next flush. Some tests therefore look at the console's
 * contents and others at the single strings written to it.
 */
#include "textui/text_screen.h"

#include "base/format.h"
#include "platform/firmware.h"
#include "tests/textui/text_fixture.h"
#include "textui/message_area.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi::bed {
namespace {

using Lines = std::vector<std::u16string>;
using Ending = PostMessageArea::Ending;

// Marks all rows, so that the flush has to find the changed cells by comparison and not by the
// dirty flags.
void Show(size_t column, size_t row, std::u16string_view text, TextAttribute attribute = kPlainAttribute) {
  TextDrawStringAt(column, row, text, attribute);
  TextMarkAllRowsDirty();
  TextFlushLines();
}

// What reaches the console from now on, call by call.
Lines& SpyOnOutput() {
  // Static, because the replacement has to work as a plain function pointer and cannot capture.
  // The first call exchanges the console's function; later ones just empty the list.
  static Lines written;
  static const auto output = std::exchange(SystemTable().con_out->OutputString, [](auto*, const char16_t* text) {
    written.emplace_back(text);
    return Status::Success;
  });
  EXPECT_NE(output, nullptr);
  written.clear();
  return written;
}

TEST_F(TextScreenTest, FlushWritesOnlyWhatChanged) {
  Show(20, 5, std::u16string(60, u'a'), 0x1F);
  const Lines& written = SpyOnOutput();
  TextMarkAllRowsDirty();
  TextFlushLines();
  EXPECT_EQ(written, Lines{});

  // Column 50 lies inside the run of 60 letters, yet its neighbours are not written again.
  Show(50, 5, u"b", 0x1F);
  EXPECT_EQ(written, Lines{u"b"});
}

TEST_F(TextScreenTest, NarrowGlyphOverHalfOfAWideOneRewritesBothCells) {
  Show(50, 5, u"語");
  const Lines& written = SpyOnOutput();
  Show(50, 5, u"x");
  // The x covers the left half of a glyph two cells wide. The right half has to be overwritten
  // with a blank as well.
  EXPECT_EQ(written, Lines{u"x "});
}

TEST_F(TextScreenTest, DrawingStopsAtTheEndAndTheLastCellNeverScrollsTheConsole) {
  Show(0, 0, u"top");
  // Five cells are left from column 95. The fifth stays blank, because writing the last cell of
  // the last row would scroll the top line away.
  Show(95, 30, u"0123456789");
  Show(5000, 30, u"nowhere");
  EXPECT_EQ(FindText(u"top"), (TextPosition{0, 0}));
  EXPECT_EQ(FindText(u"0123 "), (TextPosition{95, 30}));
}

TEST_F(TextScreenTest, TextComesBackAfterTheConsoleWasCleared) {
  for (const auto clear : {TextClearScreen, TextSetDesiredMode}) {
    Show(3, 3, u"again");
    clear();
    ASSERT_FALSE(ConsoleShows(u"again"));
    // The same text at the same place must be written again, so clearing must also forget what the
    // console was known to show.
    Show(3, 3, u"again");
    EXPECT_TRUE(ConsoleShows(u"again"));
  }
}

TEST_F(TextScreenTest, ConsoleWithoutTheModeFallsBackTo80By24) {
  TextSetGeometry({90, 30});
  TextSetDesiredMode();
  EXPECT_EQ(TextScreenGeometry(), kFallbackTextGeometry);
  EXPECT_EQ(TextCells().front().size(), 80u);
}

TEST_F(TextScreenTest, EscapesChangeTheColourAndTakeNoCells) {
  // Bold yellow on blue gives 0x1E. An empty parameter resets, so c is plain green on black, and
  // the sequence without parameters returns to 0x07.
  Show(0, 0, u"a\x1B[1;33;44mb\x1B[;32;mc\x1B[md");
  EXPECT_EQ(FindText(u"abcd "), (TextPosition{0, 0}));
  EXPECT_EQ(AttributeOfText(u"b"), 0x1E);
  EXPECT_EQ(AttributeOfText(u"c"), 0x02);
  EXPECT_EQ(AttributeOfText(u"d"), 0x07);

  // With a number that is too long the sequence is not obeyed and appears as text.
  Show(0, 1, u"\x1B[1;33;44444m");
  EXPECT_TRUE(ConsoleShows(u"[1;33;44444m"));
}

TEST_F(TextScreenTest, Wrapping) {
  const struct {
    std::u16string_view text;
    size_t width;
    Lines lines;
  } cases[] = {
      {u"the quick brown fox jumps over", 12, {u"the quick", u"brown fox", u"jumps over"}},
      {u"abcdefghijklmnopqrstuvwxyz", 12, {u"abcdefghijkl", u"mnopqrstuvwx", u"yz"}},
      {u"a\r\nb\n\nc\r", 12, {u"a", u"b", u"", u"c"}},
      {u"日本語の文", 5, {u"日本", u"語の", u"文"}},
      {u"ab", 0, {u"a", u"b"}},
      {u"\x1B[1;31;mred text", 5, {u"\x1B[1;31;mred", u"\x1B[1;31;mtext"}},
  };
  // Wide glyphs count twice, so width 5 holds two of them. Width 0 is treated as 1, or wrapping
  // would not advance. A colour in force at a break is repeated on the next line.
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(TextWrapLines(text, width), lines) << ToUtf8(text);
}

TEST_F(TextScreenTest, BoxHasAFrameAndAShadowAndSparesTheScreensEdges) {
  TextDrawBox({10, 5, 6, 3}, 0x1F, {});
  TextFillRect({90, 28, 50, 50}, 0x4F);
  Show(0, 0, u"");
  EXPECT_EQ(TrimmedConsoleText(), "┌────┐\n│    │\n└────┘\n");
  // The shadow lies one row below and two columns to the right: under a box on columns 10 to 15 it
  // covers 12 to 17, not 11.
  EXPECT_EQ(TextCells()[8][17].attribute, 0x00);
  EXPECT_EQ(TextCells()[8][11].attribute, 0x07);
  // The rectangle reaches far beyond the screen; it is cut so that the last column and the last
  // row keep their colour.
  EXPECT_EQ(TextCells()[29][98].attribute, 0x4F);
  EXPECT_EQ(TextCells()[29][99].attribute, 0x07);
  EXPECT_EQ(TextCells()[30][98].attribute, 0x07);
}

TEST_F(TextScreenTest, MessagesWaitUntilTheirAreaIsPlacedAndThenScrollInIt) {
  PostMessageArea area;
  area.Reset(kFallbackTextGeometry);
  area.WriteAtCursor(u"Memory: ", Ending::Inline);
  area.WriteAtCursor(u"ok\r\n" + std::u16string(90, u'x'), Ending::NewLine);
  EXPECT_EQ(TrimmedConsoleText(), "");

  area.PlaceAt(4);
  // The inline ending joins the first two writes in one row, and the 90 letters are cut at 80
  // columns.
  EXPECT_EQ(TrimmedConsoleText(), "Memory: ok\n" + std::string(80, 'x') + "\n");
  EXPECT_EQ(FindText(u"Memory").row, 4u);

  for (int i = 0; i < 40; ++i) area.WriteAtCursor(Format(u"line %02d", i), Ending::NewLine);
  // Rows 4 to 24 hold 21 lines, so of 40 lines the last 21 remain, from 19 to 39.
  EXPECT_EQ(FindText(u"line 19").row, 4u);
  EXPECT_EQ(FindText(u"line 39").row, 24u);
}

TEST_F(TextScreenTest, MessagesSurviveANarrowerConsole) {
  PostMessageArea area;
  area.WriteAtCursor(u"first\nsecond", Ending::NewLine);
  area.NarrowColumns(80);
  TextSetGeometry({80, 25});
  TextSetDesiredMode();
  // Two rows are left from row 23, just enough for both lines written before the console changed.
  area.PlaceAt(23);
  EXPECT_EQ(FindText(u"first"), (TextPosition{0, 23}));
  EXPECT_EQ(FindText(u"second"), (TextPosition{0, 24}));
}

}  // namespace
}  // namespace ovi::bed
