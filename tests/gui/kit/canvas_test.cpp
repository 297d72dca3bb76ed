/*
 * Draws small scenes into bitmaps and compares the outcome with exact pixels, sketches, ink areas
 * or a separate calculation. Nearly every test goes through Draw, which hands a fresh canvas to a
 * scene function and returns the bitmap. In the sketches a hash is a covered pixel, a plus a
 * partly covered one and a dot an empty one. Pixels are premultiplied, while paint colours are
 * not.
 */
#include "gui/kit/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "gui/kit/path.h"
#include "tests/gui/kit/pictures.h"

namespace ovi::kit {
namespace {

constexpr Paint kSmooth{.anti_alias = true};
constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;

// The bitmap starts out transparent, so pixels that the scene leaves alone read as 0.
Bitmap Draw(int width, int height, const std::function<void(Canvas&)>& scene) {
  Bitmap bitmap(width, height);
  Canvas canvas(bitmap);
  scene(canvas);
  return bitmap;
}

std::vector<Pixel> PixelsOf(const Bitmap& bitmap) { return {bitmap.pixels().begin(), bitmap.pixels().end()}; }

// Widths that are no multiple of eight reach the loops over two quads and over one, and the tail. Runs of transparent,
// opaque and translucent pixels, shorter and longer than the groups that the loops test at once, reach their
// shortcuts and each change from one kind of group to another.
TEST(Canvas, BlendsSourceOverDestination) {
  constexpr int kWidth = 1031;
  // The default seed is fixed, so a failure can be repeated.
  std::mt19937 random;
  Bitmap source(kWidth, 1);
  for (int x = 0; x < kWidth; ++x) {
    const uint8_t alphas[] = {static_cast<uint8_t>(random()), 0, kOpaque};
    // Runs are 6 pixels long in the first half and 21 in the second. Pixel 8 is in run 1 and so
    // transparent, pixel 14 is in run 2 and opaque, and pixel 20 is in run 3, which has random
    // alpha again.
    const int run = x < kWidth / 2 ? x / 6 : x / 21;
    source.Row(0)[x] = Premultiply(WithAlpha(random(), alphas[run % 3]));
  }
  constexpr Color kGround = 0xFF20C0F0;
  // The extremes 255 and 0 mean the plain source and no change at all; the others scale the
  // source.
  for (const uint8_t alpha : {255, 200, 1, 0}) {
    const Bitmap result = Draw(kWidth, 1, [&](Canvas& canvas) {
      canvas.DrawColor(kGround);
      canvas.DrawBitmap(source, {}, {.color = WithAlpha(kBlack, alpha)});
    });
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_EQ(AlphaOf(result.At(x, 0)), kOpaque);
      const double weight = alpha / 255.0;
      // The source is already multiplied by its own alpha, so its channels take just the paint's
      // weight. At alpha 200 the weight is 0.784: an opaque source with red 100 over the ground's
      // red of 32 gives 78.4 + 6.9, about 85. The tolerance of 2 leaves room for integer rounding.
      const double remainder = 1 - weight * AlphaOf(source.At(x, 0)) / 255;
      for (const auto channel : {RedOf, GreenOf, BlueOf}) {
        ASSERT_NEAR(channel(result.At(x, 0)), channel(source.At(x, 0)) * weight + channel(kGround) * remainder, 2) << x;
      }
    }
  }
}

// Whole rows are filled as one long run. Odd widths start and end it off the boundaries that its stores align to, and
// the runs of two rows span a few pixels, one quad and two, a line, and more.
TEST(Canvas, FillsWholeRowsToTheirEnds) {
  for (const int width : {1, 2, 3, 5, 18, 19, 37, 1031}) {
    const Bitmap result = Draw(width, 4, [width](Canvas& canvas) {
      canvas.DrawColor(kGreen);
      // Rows 0 and 3 stay green and reveal a fill that starts early or runs on. At width 3 the red
      // run is pixels 3 to 8 of the 12.
      canvas.ClipRect(ToRect(IntRect::FromXYWH(0, 1, width, 2)));
      canvas.DrawColor(kRed);
    });
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < width; ++x) ASSERT_EQ(result.At(x, y), y == 1 || y == 2 ? kRed : kGreen) << width;
    }
  }
}

// A fill stores quads flush with its ends, over others, and must stop there whatever boundary an end falls on: a fill
// of a few pixels, of one quad to two, of less than a line and of more, started on each pixel of a quad.
TEST(Canvas, FillsRectanglesToTheirEdges) {
  // The furthest fill starts at 3 and is 128 wide, ending with pixel 130, so one green pixel is
  // left to show an overrun.
  constexpr int kWidth = 132;
  for (int left = 0; left < 4; ++left) {
    for (const int width : {1, 3, 4, 5, 8, 9, 35, 36, 37, 40, 41, 67, 68, 100, 128}) {
      const Bitmap result = Draw(kWidth, 3, [&](Canvas& canvas) {
        canvas.DrawColor(kGreen);
        canvas.DrawRect(ToRect(IntRect::FromXYWH(left, 1, width, 2)), {.color = kRed});
      });
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const bool inside = y > 0 && x >= left && x < left + width;
          ASSERT_EQ(result.At(x, y), inside ? kRed : kGreen) << left << ", " << width << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(Canvas, DrawsSharpShapesOnExactPixels) {
  const std::pair<std::function<void(Canvas&)>, Sketch> kCases[] = {
      {[](Canvas& canvas) {
         // Reaches past the right edge of the five columns and is cut there. Smoothing must leave
         // whole-pixel edges sharp.
         canvas.DrawRect({1, 1, 9, 3}, kSmooth);
       },
       {".....", ".####", ".####", "....."}},
      {[](Canvas& canvas) {
         // Covers half of pixel 0, all of pixel 1 and half of pixel 2.
         canvas.DrawRect({0.5, 1, 2.5, 2}, kSmooth);
       },
       {".....", "+#+..", ".....", "....."}},
      {[](Canvas& canvas) {
         canvas.DrawLine({0, 3}, {5, 3}, {});
       },
       {".....", ".....", ".....", "#####"}},
      {[](Canvas& canvas) {
         // The stroke spreads one pixel to each side of x = 2, filling columns 1 and 2. The line
         // runs upwards, and its start at y = 3 leaves row 3 empty.
         canvas.DrawLine({2, 3}, {2, 0}, {.stroke_width = 2});
       },
       {".##..", ".##..", ".##..", "....."}},
      {[](Canvas& canvas) {
         canvas.DrawLine({0, 0}, {4, 4}, {});
       },
       {"#....", ".#...", "..#..", "...#."}},
      {[](Canvas& canvas) {
         canvas.DrawPoint({3, 1}, {});
       },
       {".....", "...#.", ".....", "....."}},
      {[](Canvas& canvas) {
         // Without smoothing, the outline lies on the pixels that the coordinates name, so a width
         // of 4 spans five columns, 0 to 4.
         canvas.DrawRect({0, 0, 4, 3}, {.style = PaintStyle::Stroke});
       },
       {"#####", "#...#", "#...#", "#####"}},
      {[](Canvas& canvas) {
         // With smoothing, the stroke is centred on the edge, so half-pixel coordinates are
         // needed: around 0.5 it covers exactly pixel 0.
         canvas.DrawRect({0.5, 0.5, 4.5, 3.5}, {.anti_alias = true, .style = PaintStyle::Stroke});
       },
       {"#####", "#...#", "#...#", "#####"}},
  };
  // The pointer difference prints the index of the failing case.
  for (const auto& test : kCases) EXPECT_EQ(SketchOf(Draw(5, 4, test.first)), test.second) << &test - kCases;
}

TEST(Canvas, SmoothShapesCoverTheirArea) {
  // The radius of 99 is limited to half the side, which turns the square of 40 into a disc of
  // radius 20.
  const Bitmap disc = Draw(50, 50, [](Canvas& canvas) { canvas.DrawRoundRect({5, 5, 45, 45}, 99, kSmooth); });
  EXPECT_NEAR(InkArea(disc), M_PI * 20 * 20, 8);

  const Bitmap turned = Draw(50, 50, [](Canvas& canvas) {
    canvas.Rotate(30, {25, 25});
    canvas.Scale(2, 2);
    canvas.DrawLine({5, 12}, {20, 12}, {.anti_alias = true, .stroke_width = 3});
  });
  EXPECT_NEAR(InkArea(turned), 30 * 6, 1);

  const Point corner[] = {{5, 5}, {40, 5}, {40, 40}};
  const Bitmap line = Draw(50, 50, [&](Canvas& canvas) {
    // The colour is half transparent, so blending the two segments one after the other would
    // darken the corner. Pixel (39, 6) lies in both segments. Pixel (40, 4) lies past the end of
    // the first and before the start of the second, so it is filled by the joint alone.
    canvas.DrawPolyline(corner, {.color = 0x80000000, .anti_alias = true, .stroke_width = 6});
  });
  EXPECT_EQ(line.At(39, 6), line.At(20, 5)) << "the overlap is darker, or a hole";
  EXPECT_EQ(line.At(40, 4), line.At(20, 5)) << "the joint has a notch";
}

TEST(Canvas, ClipsNestAndAreRestored) {
  const Bitmap result = Draw(5, 4, [](Canvas& canvas) {
    {
      const Canvas::Scope outer(canvas);
      // The triangle below the diagonal. Pixels on the diagonal are half inside and appear as a
      // plus.
      canvas.ClipPath(Path().MoveTo({0, 0}).LineTo({4, 4}).LineTo({0, 4}));
      {
        const Canvas::Scope inner(canvas);
        // The shift moves the inner clip to columns 1 and up, rows 0 to 2, which leaves column 0
        // empty in those rows.
        canvas.Translate(1, 0);
        canvas.ClipPath(Path().AddRoundRect({0, 0, 9, 3}, 0));
        canvas.DrawBitmapRect(BitmapOf(1, 1, {kRed}), {-9, -9, 9, 9});
      }
      // Neither the inner clip nor the shift may still apply: the first would leave row 3 empty,
      // the second would lose its pixel 0.
      canvas.ClipRect({0, 3, 9, 9});
      canvas.DrawColor(kRed);
    }
    // Lies outside the triangle, so it appears only if the outer clip is gone.
    canvas.DrawPoint({4, 0}, {});
    // Right and bottom lie before left and top. Such a rectangle is empty and must clip everything
    // away, not be put in order.
    canvas.ClipRect({3, 3, 1, 1});
    canvas.DrawColor(kRed);
  });
  EXPECT_EQ(SketchOf(result), (Sketch{"....#", ".+...", ".#+..", "###+."}));
}

TEST(Canvas, PlacesTurnsAndStretchesBitmaps) {
  const Bitmap source = BitmapOf(2, 2, {kRed, kGreen, kBlue, kWhite});
  const Bitmap overhang = Draw(3, 1, [&](Canvas& canvas) {
    // The source rectangle extends beyond the bitmap's two columns. Column 1 of row 1 lands on
    // pixel 1, and the rest stays transparent.
    canvas.DrawBitmapRect(source, {1, 1, 4, 2}, {1, 0, 4, 1});
  });
  EXPECT_EQ(PixelsOf(overhang), (std::vector<Pixel>{0, kWhite, 0}));

  const Bitmap turned = Draw(2, 2, [&](Canvas& canvas) {
    canvas.Rotate(90, {1, 1});
    canvas.DrawBitmap(source, {});
  });
  // The turn is clockwise on the screen: the lower left blue moves to the upper left.
  EXPECT_EQ(PixelsOf(turned), (std::vector<Pixel>{kBlue, kRed, kWhite, kGreen}));

  const Bitmap stretched = Draw(4, 1, [&](Canvas& canvas) {
    canvas.DrawBitmapRect(source, {0, 0, 2, 1}, {0, 0, 4, 1});
  });
  // Pixel 1 has its centre at 0.75 in the source, a quarter of the way from the red centre at 0.5
  // to the green one at 1.5, so it is 3/4 red (BF) and 1/4 green (3F). Pixel 0 lies before the
  // first centre and stays red. The row below must not mix in.
  EXPECT_EQ(PixelsOf(stretched), (std::vector<Pixel>{kRed, 0xFFBF3F00, 0xFF3FBF00, kGreen}));

  const Bitmap taller = Draw(1, 4, [&](Canvas& canvas) { canvas.DrawBitmapRect(source, {0, 0, 1, 2}, {0, 0, 1, 4}); });
  EXPECT_EQ(PixelsOf(taller), (std::vector<Pixel>{kRed, 0xFFBF003F, 0xFF3F00BF, kBlue}));
}

// Sampling positions must follow from the whole destination, not from where the clip begins, or
// partial redraws would differ from full ones.
TEST(Canvas, StretchesAPartOfABitmapAsItStretchesTheWhole) {
  Bitmap noise(7, 5);
  std::minstd_rand random(3);
  for (Pixel& pixel : noise.pixels()) pixel = Premultiply(static_cast<Color>(random()));
  const auto stretch = [&](const Rect& clip) {
    return Draw(23, 13, [&](Canvas& canvas) {
      canvas.ClipRect(clip);
      canvas.DrawBitmapRect(noise, {1, 0, 22, 13});
    });
  };
  const Bitmap whole = stretch({0, 0, 23, 13});
  const Bitmap part = stretch({6, 3, 19, 10});
  for (int y = 3; y < 10; ++y) {
    for (int x = 6; x < 19; ++x) ASSERT_EQ(part.At(x, y), whole.At(x, y)) << x << ", " << y;
  }
  // The last pixel maps to about (6.3, 4.3) counted from pixel centres, beyond the last centre
  // both ways, so it takes the corner pixel unmixed.
  EXPECT_EQ(whole.At(21, 12), noise.At(6, 4));
}

TEST(Canvas, AppliesColorMatrixAndGradient) {
  // Four rows for red, green, blue and alpha, each with four factors and an addend: green becomes
  // 64, blue twice the red, and alpha stays.
  constexpr ColorMatrix kRedToBlue = {0, 0, 0, 0, 0, 0, 0, 0, 0, 64, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  const Bitmap recolored = Draw(2, 1, [&](Canvas& canvas) {
    canvas.DrawBitmap(BitmapOf(2, 1, {kRed, Premultiply(0x80FF0000)}), {}, {.color_matrix = &kRedToBlue});
  });
  // Blue is 510 limited to 255. The matrix works on colours that are not premultiplied: the second
  // pixel becomes green 64 and blue 255 as well, and alpha 80 then halves them to 20 and 80.
  EXPECT_EQ(PixelsOf(recolored), (std::vector<Pixel>{0xFF0040FF, 0x80002080}));

  const Bitmap glow = Draw(400, 1, [](Canvas& canvas) {
    canvas.Translate(100, 0);
    // The shift applies to the gradient too, so its centre falls on the middle of pixel 300. Pixel
    // 200 is 100 away, half the radius, and pixel 99 is 201 away, just outside.
    canvas.DrawRect({-100, 0, 300, 1}, {.gradient = RadialGradient{{200.5, 0.5}, 200, kRed, kTransparent}});
  });
  EXPECT_EQ(glow.At(300, 0), kRed);
  EXPECT_NEAR(AlphaOf(glow.At(200, 0)), 128, 2);
  EXPECT_EQ(glow.At(99, 0), kTransparent);
}

TEST(Canvas, BlursInEachStyle) {
  const std::pair<BlurStyle, const char*> kCases[] = {{BlurStyle::Normal, ".++++##++++."},
                                                      {BlurStyle::Solid, ".++######++."},
                                                      {BlurStyle::Outer, ".++......++."},
                                                      {BlurStyle::Inner, "...++##++..."}};
  for (const auto& [style, row] : kCases) {
    const Bitmap result = Draw(12, 1, [style = style](Canvas& canvas) {
      // Pixels 3 to 8 are inside. The rectangle extends far above and below the single row, so
      // only the blur across shows.
      canvas.DrawRect({3, -20, 9, 20}, {.blur = {2, style}});
    });
    EXPECT_EQ(SketchOf(result), Sketch{row});
  }
}

TEST(Canvas, DrawsTextWhereItMeasuresIt) {
  Paint paint{.typeface = &BuiltTypeface(), .text_size = 20};
  const float width = FixedToFloat(MeasureText(u"HIH", paint));
  const auto draw = [&](float x) {
    return Draw(100, 30, [&](Canvas& canvas) { canvas.DrawText(u"HIH", {x, 22}, paint); });
  };
  const Bitmap left = draw(10);
  // The y given to DrawText is the baseline, and these letters stand on it.
  EXPECT_EQ(InkBounds(left).bottom, 22);
  EXPECT_NEAR(InkBounds(left).left, 11, 1);
  EXPECT_NEAR(InkBounds(left).right, 9 + width, 1);
  paint.text_align = TextAlign::Right;
  // The draw function holds the paint by reference, so the new alignment reaches it. Right-aligned
  // at 10 + width, the text must cover the same place as before.
  EXPECT_EQ(InkBounds(draw(10 + width)), InkBounds(left));

  paint.text_align = TextAlign::Left;
  const Bitmap turned = Draw(30, 100, [&](Canvas& canvas) {
    // A quarter turn takes (10, -8) to (8, 10), so the baseline becomes the column x = 8 and the
    // text runs down from there.
    canvas.Rotate(90, {});
    canvas.DrawText(u"HIH", {10, -8}, paint);
  });
  EXPECT_EQ(InkBounds(turned).left, 8);
  EXPECT_NEAR(InkBounds(turned).height(), InkBounds(left).width(), 1);
}

// The sanitizers judge: layouts compute coordinates from values that other drivers supply.
TEST(Canvas, SurvivesAbsurdCoordinatesAndEmptyBitmaps) {
  const Bitmap picture = BitmapOf(2, 1, {kRed, kGreen});
  // Side 0 gives a canvas without any pixels.
  for (const int side : {8, 0}) {
    for (const float value : {0.0f, 1e-30f, -3.0f, 1e6f, -1e12f, 3e38f, INFINITY, NAN}) {
      // The value serves as an angle too, so infinity and NaN also reach the rotation.
      for (const float degrees : {0.0f, 33.0f, value}) {
        Draw(side, side, [&](Canvas& canvas) {
          const Paint paint{.anti_alias = true, .stroke_width = value, .typeface = &BuiltTypeface()};
          canvas.Rotate(degrees, {4, 4});
          canvas.DrawRoundRect({-value, 1, value, 7}, value, {.blur = {value}});
          canvas.DrawLine({1, 1}, {value, 5}, paint);
          canvas.DrawBitmapRect(picture, {1, -value, value, 6});
          canvas.DrawBitmap(Bitmap(), {});
          canvas.DrawText(u"Ag", {value, 4}, paint);
          canvas.DrawText(u"Ag", {1, 4}, {.typeface = paint.typeface, .text_size = value});
          // Scaling comes late because a factor of 0 or NaN spoils the transformation for
          // everything drawn after it.
          canvas.Scale(value, 1);
          canvas.ClipRect({0, 0, 5, 5});
          canvas.DrawBitmap(picture, {});
        });
      }
    }
  }
}

}  // namespace
}  // namespace ovi::kit
