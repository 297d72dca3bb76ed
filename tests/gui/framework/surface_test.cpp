#include "gui/framework/surface.h"

#include <gtest/gtest.h>

#include "tests/gui/kit/pictures.h"

namespace ovi {
namespace {

TEST(Surface, StartsTransparentAndSurvivesAnImpossibleSize) {
  EXPECT_EQ(kit::SketchOf(Surface(3, 1).bitmap()), kit::Sketch{"..."});
  Surface impossible(INT32_MAX, INT32_MAX);
  impossible.canvas().DrawColor(kit::kWhite);
  BoxBlur(impossible.bitmap(), 10, 10);
  EXPECT_TRUE(impossible.pixels().empty());
}

TEST(BoxBlur, RepeatsTheEdgesAndMakesPixelsOpaque) {
  kit::Bitmap pair = kit::BitmapOf(2, 1, {0x40002A15, 0x40150015});
  BoxBlur(pair, 2, 1);
  EXPECT_EQ(pair.At(0, 0), 0xFF0A1615);
  EXPECT_EQ(pair.At(1, 0), 0xFF0B1415);
}

TEST(BoxBlur, TruncatesAfterEachPassOfTwentyOne) {
  Surface surface(100, 61);
  surface.canvas().DrawRect({20, 30, 41, 31}, {.color = kit::kWhite});
  surface.canvas().DrawPoint({80, 30}, {.color = kit::kWhite});
  BoxBlur(surface.bitmap(), 100, 61);
  for (int y = 0; y < 61; ++y) {
    EXPECT_EQ(surface.bitmap().At(30, y), y >= 20 && y <= 40 ? 0xFF0C0C0C : kit::kBlack) << y;
    EXPECT_EQ(surface.bitmap().At(80, y), kit::kBlack);
  }
}

}  // namespace
}  // namespace ovi
