/*
 * Checks how text is broken into lines, measured, placed and coloured, by drawing it on a small
 * surface and reading back the recorded lines and the pixels. Draw hands over the text, paint and
 * box anew each time, so a change to the paint, the placement or the caret shows with the next
 * Draw.
 */
#include "gui/framework/text_layout.h"

#include <gtest/gtest.h>

#include "gui/framework/surface.h"
#include "tests/gui/kit/pictures.h"

namespace ovi {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  static constexpr float kLineHeight = 24;

  float WidthOf(std::u16string_view text) const { return static_cast<float>(TextMeasureWidth(text, paint_)); }

  void Draw(std::u16string_view text, const kit::Rect& box) {
    surface_.bitmap().Erase(kit::kTransparent);
    layout_.SetSpacing(1, 4);
    layout_.SetText(text, paint_);
    layout_.SetBox(box);
    layout_.DrawInBox(surface_.canvas());
  }

  // Line positions count in the visible text, from which the colour escapes are gone. The views
  // point into the layout's text, so compare them before the next Draw.
  std::vector<std::u16string_view> Lines() const {
    std::vector<std::u16string_view> lines;
    for (const auto& line : layout_.lines())
      lines.push_back(layout_.visible_text().substr(line.start, line.end - line.start));
    return lines;
  }

  // The fully covered colours, column by column.
  std::vector<kit::Color> ColorsFromTheLeft() const {
    const kit::Bitmap& bitmap = surface_.bitmap();
    std::vector<kit::Color> colors;
    for (int x = 0; x < bitmap.width(); ++x) {
      for (int y = 0; y < bitmap.height(); ++y) {
        const kit::Pixel pixel = bitmap.At(x, y);
        // Partly covered edge pixels are not opaque and are skipped. Just neighbouring repeats are
        // dropped, so a colour can appear twice if another lies between.
        if (kit::AlphaOf(pixel) == kit::kOpaque && (colors.empty() || colors.back() != pixel)) colors.push_back(pixel);
      }
    }
    return colors;
  }

  kit::Paint paint_{.color = 0xFF123456, .typeface = &kit::BuiltTypeface(), .text_size = 20};
  TextLayout layout_;
  Surface surface_{200, 200};
};

TEST_F(TextLayoutTest, BreaksLines) {
  // The two numbers are the UTF-16 units taken by breaking at words and by breaking anywhere. For
  // "abcdef" in the width of "abc" they are 3 and 4, as the plain break there also takes the
  // character that crosses the edge.
  const struct {
    std::u16string_view text;
    std::u16string_view what_fits;
    size_t at_words;
    size_t anywhere;
  } kCases[] = {
      {u"ab cd", u"ab c", 3, 5},
      {u"ab cd", u"ab cd", 5, 5},
      {u"abcdef", u"abc", 3, 4},
      {u"abcdef", u"", 1, 1},
      {u"ab   cd", u"ab", 5, 3},
      {u"ab \n\ncd", u"ab", 4, 3},
      {u"ab\ncd", u"ab cd ef", 3, 5},
      {u"  ab", u"  a", 2, 4},
      {u"\U0001F600a", u"", 2, 2},
      {u"\xD83D"
       u"a",
       u"", 1, 1},
      {std::u16string_view(u"a\U0001F600", 2), u"wwww", 2, 2},
      // Chinese and Japanese break beside their characters, but not before a closing mark or after an opening one.
      {u"選んで F4 キーを押す", u"選んで F4 キー", 9, 10},
      {u"押すと、その", u"押すと", 2, 3},
      {u"所有（全部）", u"所有（", 2, 3},
      {u"画面F4", u"画面F", 2, 4},
      {u"항목에서 키를", u"항목에서 키", 5, 7},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(TextBreakWords(test.text, paint_, WidthOf(test.what_fits)), test.at_words) << &test - kCases;
    EXPECT_EQ(TextBreakPlain(test.text, paint_, WidthOf(test.what_fits)), test.anywhere) << &test - kCases;
  }
}

TEST_F(TextLayoutTest, RecordsAndMeasuresLines) {
  // The final newline opens an empty fourth line, which is recorded, though the measured height
  // counts three.
  Draw(u"one two\nthree\n", {0, 0, WidthOf(u"three") + 9, 200});
  EXPECT_EQ(Lines(), (std::vector<std::u16string_view>{u"one", u"two", u"three", u""}));
  EXPECT_EQ(layout_.lines()[3].baseline - layout_.lines()[0].baseline, 3 * kLineHeight);
  EXPECT_EQ(layout_.MeasureHeight(), 3 * kLineHeight);

  // One line is recorded, but the height still covers both lines of the text.
  layout_.SetWrapMode(WrapMode::OneLineWords);
  Draw(u"one\ntwo", {0, 0, 200, 200});
  EXPECT_EQ(Lines(), std::vector<std::u16string_view>{u"one"});
  EXPECT_EQ(layout_.MeasureHeight(), 2 * kLineHeight);
  Draw(u"", {0, 0, 200, 200});
  EXPECT_EQ(layout_.MeasureHeight(), kLineHeight);
  Draw(u"one", {});
  EXPECT_EQ(layout_.MeasureHeight(), 0);
}

TEST_F(TextLayoutTest, StopsAtTheBottomOfTheBoxAndAtFiftyLines) {
  // The box is 49 high: the third line starts at 48, inside it, and the fourth would start at 72,
  // outside.
  Draw(u"a\nb\nc\nd", {0, 100, 200, 100 + 2 * kLineHeight + 1});
  EXPECT_EQ(Lines().size(), 3u);
  // Fifty newlines already make 51 lines, one over the limit, and the box has room for 208.
  for (const size_t count : {50, 70}) {
    Draw(std::u16string(count, u'\n'), {0, 0, 200, 5000});
    EXPECT_EQ(Lines().size(), TextLayout::kMaxLines);
  }
}

TEST_F(TextLayoutTest, PlacesTheBlockInTheBox) {
  const auto ink = [this](VerticalPlacement placement) {
    layout_.SetPlacement(placement);
    Draw(u"H\nH", {10, 20, 190, 20 + 2 * kLineHeight + 100});
    return kit::InkBounds(surface_.bitmap());
  };
  const kit::IntRect top = ink(VerticalPlacement::Top);
  // Two lines leave 100 of the box free: half of it goes above a centred block, all of it above
  // one at the bottom.
  EXPECT_EQ(ink(VerticalPlacement::Center), top.Offset(0, 50));
  EXPECT_EQ(ink(VerticalPlacement::Bottom), top.Offset(0, 100));
  paint_.text_align = kit::TextAlign::Right;
  EXPECT_NEAR(ink(VerticalPlacement::Top).right, 189, 1);
}

TEST_F(TextLayoutTest, FollowsColorEscapes) {
  const kit::Color own = paint_.color;
  // Of two escapes in a row the later one counts. Those with too few fields, a four-digit number
  // or no end are hidden as well but leave the colour alone.
  const std::pair<std::u16string_view, std::vector<kit::Color>> kCases[] = {
      {u"H\x1B[1;31;40mH", {own, 0xFFFF0037}},
      {u"\\x1b[;45;mH\x1B[;99;mH", {0xFFFFFFFF, 0xFF000000}},
      {u"H\x1B[;37;m\x1B[;42;mH", {own, 0xFFFF1010}},
      {u"H\x1B[31mH", {own}},
      {u"H\x1B[1;31;4000mH", {own}},
      {u"HH\x1B[;31;", {own}},
  };
  for (const auto& test : kCases) {
    Draw(test.first, {0, 0, 200, 200});
    EXPECT_EQ(layout_.visible_text(), u"HH") << &test - kCases;
    EXPECT_EQ(ColorsFromTheLeft(), test.second) << &test - kCases;
  }
  Draw(u" \x1B[;31;m\nH", {0, 0, 200, 200});
  EXPECT_EQ(ColorsFromTheLeft(), std::vector<kit::Color>{0xFFFF0037}) << "a colour holds on the following lines";
}

TEST_F(TextLayoutTest, DrawsTheCaretOnItsLine) {
  const auto caret = [this](size_t position) {
    layout_.SetCaret(position);
    // Spaces leave no ink, so the bounds found are the caret's own. Position 2 is the end of the
    // first line and 3 the start of the second; 6 lies past the five characters and shows no
    // caret.
    Draw(u"  \n  ", {10, 0, 200, 200});
    return kit::InkBounds(surface_.bitmap());
  };
  const kit::IntRect first = caret(0);
  EXPECT_EQ(first, kit::IntRect::FromXYWH(10, layout_.lines()[0].baseline - 16, 1, 16));
  EXPECT_EQ(caret(2), first.Offset(WidthOf(u"  "), 0));
  EXPECT_EQ(caret(3), first.Offset(0, kLineHeight));
  EXPECT_EQ(caret(4), first.Offset(WidthOf(u" "), kLineHeight));
  EXPECT_TRUE(caret(6).empty());
}

}  // namespace
}  // namespace ovi
