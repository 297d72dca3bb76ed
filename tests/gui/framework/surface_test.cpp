/*
 * Checks the pixel surface and the box blur, the blur both by pixels worked out by hand and
 * against a slow reference. The blur makes two passes of 21 pixels, along the rows and then down
 * the columns, and truncates the division after each.
 */
#include "gui/framework/surface.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/gui/kit/pictures.h"

namespace ovi {
namespace {

TEST(Surface, StartsTransparentAndSurvivesAnImpossibleSize) {
  EXPECT_EQ(kit::SketchOf(Surface(3, 1).bitmap()), kit::Sketch{"..."});
  // Such a size yields no pixels at all, and drawing on it or blurring it has to do nothing.
  Surface impossible(INT32_MAX, INT32_MAX);
  impossible.canvas().DrawColor(kit::kWhite);
  BoxBlur(impossible.bitmap(), 10, 10);
  EXPECT_TRUE(impossible.pixels().empty());
}

TEST(BoxBlur, RepeatsTheEdgesAndMakesPixelsOpaque) {
  kit::Bitmap pair = kit::BitmapOf(2, 1, {0x40002A15, 0x40150015});
  // Green of the left pixel: with the edge repeated, the window holds 0x2A eleven times and 0 ten
  // times, so 462 / 21 = 22, or 0x16.
  BoxBlur(pair, 2, 1);
  EXPECT_EQ(pair.At(0, 0), 0xFF0A1615);
  EXPECT_EQ(pair.At(1, 0), 0xFF0B1415);
}

TEST(BoxBlur, TruncatesAfterEachPassOfTwentyOne) {
  Surface surface(100, 61);
  surface.canvas().DrawRect({20, 30, 41, 31}, {.color = kit::kWhite});
  // A lone white point gives 255 / 21 = 12 along the row and 12 / 21 = 0 down the column, so it
  // vanishes, whereas the line of 21 leaves 12.
  surface.canvas().DrawPoint({80, 30}, {.color = kit::kWhite});
  BoxBlur(surface.bitmap(), 100, 61);
  for (int y = 0; y < 61; ++y) {
    EXPECT_EQ(surface.bitmap().At(30, y), y >= 20 && y <= 40 ? 0xFF0C0C0C : kit::kBlack) << y;
    EXPECT_EQ(surface.bitmap().At(80, y), kit::kBlack);
  }
}

// Straight from the definition: 21 pixels along the row, truncated, then 21 of those down the column, truncated.
kit::Pixel BlurredPixel(const kit::Bitmap& image, int width, int height, int x, int y) {
  kit::Pixel result = kit::kBlack;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t column = 0;
    for (int dy = -10; dy <= 10; ++dy) {
      uint32_t row = 0;
      for (int dx = -10; dx <= 10; ++dx)
        row += image.At(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1)) >> shift & 0xFF;
      column += row / 21;
    }
    result |= column / 21 << shift;
  }
  return result;
}

TEST(BoxBlur, MatchesTheDefinitionAtAnySizeAndLeavesTheRestAlone) {
  struct Case {
    int width, height, blurred_width, blurred_height;
  };
  // The last case blurs 25 by 23 of a 30 by 30 image: the edges repeat at the blurred size, and
  // the pixels outside it keep their values.
  for (const Case& c : {Case{1, 1, 1, 1}, Case{5, 3, 5, 3}, Case{37, 45, 37, 45}, Case{30, 30, 25, 23}}) {
    kit::Bitmap image(c.width, c.height);
    uint32_t noise = 7;
    for (kit::Pixel& pixel : image.pixels()) pixel = noise = noise * 1664525 + 1013904223;
    kit::Bitmap blurred = kit::BitmapOf(c.width, c.height, {image.pixels().begin(), image.pixels().end()});
    BoxBlur(blurred, c.blurred_width, c.blurred_height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool inside = x < c.blurred_width && y < c.blurred_height;
        ASSERT_EQ(blurred.At(x, y),
                  inside ? BlurredPixel(image, c.blurred_width, c.blurred_height, x, y) : image.At(x, y))
            << c.width << " by " << c.height << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace ovi
