// Times the 2D kit against Cairo, which draws the same scenes into the same pixels.
#include <cairo-ft.h>
#include <cairo.h>

#include <functional>
#include <numbers>

#include "base/text.h"
#include "gui/framework/built_in_font.h"
#include "gui/framework/surface.h"
#include "gui/kit/freetype.h"
#include "gui/kit/typeface.h"
#include "tools/benchmarks/benchmarks.h"

namespace ovi::bench {
namespace {

// The screen, the translucent layer and the blur all use this size, so each full-screen scene
// touches 786,432 pixels.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// The kit's time over Cairo's, and milliseconds for the blur.
constexpr double kRatioGoal = 0.8;
constexpr double kStretchRatioGoal = 1.0;
constexpr double kBlurGoal = 4;
// Sixty runs of each, taking turns, so that a busy host slows both alike.
constexpr int kTurns = 6;
constexpr int kRunsPerTurn = 10;
constexpr int kRows = 32;
// 768 / 32 gives rows of 24 pixels, without a remainder.
constexpr int kRowHeight = kHeight / kRows;

// No pixel is opaque or transparent, so no shortcut applies.
kit::Bitmap TranslucentLayer(int width, int height) {
  kit::Bitmap layer(width, height);
  uint32_t noise = 1;
  for (kit::Pixel& pixel : layer.pixels()) {
    // The seed is fixed and the unsigned arithmetic wraps, so every process draws the same pixels.
    noise = noise * 1664525 + 1013904223;
    // Alpha runs from 64 to 191. The first noise value is 1015568748, whose remainder by 128 is
    // 108, so the first pixel has alpha 172. Cairo's ARGB32 expects premultiplied colour, and both
    // sides read this same layer.
    pixel = kit::Premultiply(kit::WithAlpha(noise, 64 + noise % 128));
  }
  return layer;
}

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it. The
// stride given is the bare width times the pixel size, which holds only while the rows lie in
// memory without padding.
CairoSurface ForCairo(kit::Bitmap& bitmap) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(bitmap.Row(0)), CAIRO_FORMAT_ARGB32,
                                              bitmap.width(), bitmap.height(), bitmap.width() * sizeof(kit::Pixel)),
          cairo_surface_destroy};
}

// Cairo takes components from 0 to 1 that are not premultiplied: the alpha of 0x801CECFE becomes
// 128 / 255, about 0.5.
void SetColor(cairo_t* cairo, kit::Color color) {
  cairo_set_source_rgba(cairo, kit::RedOf(color) / 255.0, kit::GreenOf(color) / 255.0, kit::BlueOf(color) / 255.0,
                        kit::AlphaOf(color) / 255.0);
}

// Row 1 covers x from 11 to 711 and y from 24 to 46, which leaves a gap of two pixels before row
// 2. All edges lie on whole pixels, so plain fills have no partly covered ones.
kit::Rect RowRect(int row) { return kit::ToRect(kit::IntRect::FromXYWH(11, row * kRowHeight, 700, kRowHeight - 2)); }

// All scenes draw over one another on a single screen, and each starts from the pixels that the
// one before it left.
class Bench {
 public:
  void Run() {
    Fills("opaque fills", 0xFF1A1D20);
    Fills("translucent fills", 0x801CECFE);
    RoundRects();
    Blend("translucent bitmap", kit::kOpaque);
    Blend("translucent bitmap, faded", 160);
    Stretch();
    Text();
    // Cairo has no blur to compare with, so this figure has a goal in milliseconds instead of a
    // ratio.
    Report("Blurring the screen behind a popup", BestTime([&] { BoxBlur(screen_.bitmap(), kWidth, kHeight); }), "ms",
           kBlurGoal);
  }

 private:
  // Each scene gets a fresh Cairo context over the kit's own pixels, so no colour, matrix or font
  // carries over to the next scene. Within a scene the context is kept for all runs, and
  // with_cairo must set whatever it relies on each time.
  void Compare(const char* scene, double goal, const std::function<void()>& with_kit,
               const std::function<void(cairo_t*)>& with_cairo) {
    const CairoSurface target = ForCairo(screen_.bitmap());
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(target.get()), cairo_destroy);
    const auto [ours, theirs] = BestTimesTakingTurns(
        {Contender{[] {}, with_kit}, Contender{[] {}, [&] { with_cairo(cairo.get()); }}}, kTurns, kRunsPerTurn);
    // Below 1 the kit is the faster one: 4 ms against Cairo's 5 ms gives 0.8, which just meets
    // kRatioGoal.
    Report(std::string("Against Cairo: ") + scene, ours / theirs, "x", goal);
  }

  void Fills(const char* scene, kit::Color color) {
    const auto with_kit = [&] {
      // One fill of the whole screen is followed by 32 bars of 700 by 22 pixels, so large and
      // small fills both count.
      canvas_.DrawColor(color);
      for (int row = 0; row < kRows; ++row) canvas_.DrawRect(RowRect(row), {.color = color});
    };
    Compare(scene, kRatioGoal, with_kit, [&](cairo_t* cairo) {
      SetColor(cairo, color);
      cairo_paint(cairo);
      for (int row = 0; row < kRows; ++row) {
        const kit::Rect rect = RowRect(row);
        cairo_rectangle(cairo, rect.left, rect.top, rect.width(), rect.height());
        // Filling also clears the path, so the next rectangle starts from an empty one instead of
        // adding to those before it.
        cairo_fill(cairo);
      }
    });
  }

  void RoundRects() {
    constexpr kit::Paint kPaint{.color = 0xC02B2C2D, .anti_alias = true};
    constexpr float kRadius = 6;
    constexpr double kQuarter = std::numbers::pi / 2;
    const auto with_kit = [&] {
      for (int row = 0; row < kRows; ++row) canvas_.DrawRoundRect(RowRect(row), kRadius, kPaint);
    };
    Compare("rounded rectangles", kRatioGoal, with_kit, [&](cairo_t* cairo) {
      SetColor(cairo, kPaint.color);
      for (int row = 0; row < kRows; ++row) {
        // The arcs are centred one radius inside the edges: for row 0 at x 17 and 705 and at y 6
        // and 16.
        const kit::Rect centers = RowRect(row).Inset(kRadius, kRadius);
        // Angles grow clockwise on the screen, since y points down, so the first quarter is the
        // bottom right corner. Cairo joins each arc to the end of the last with a straight line,
        // and those lines are the sides; the corners must therefore follow one another round the
        // shape.
        cairo_arc(cairo, centers.right, centers.bottom, kRadius, 0, kQuarter);
        cairo_arc(cairo, centers.left, centers.bottom, kRadius, kQuarter, 2 * kQuarter);
        cairo_arc(cairo, centers.left, centers.top, kRadius, 2 * kQuarter, 3 * kQuarter);
        cairo_arc(cairo, centers.right, centers.top, kRadius, 3 * kQuarter, 4 * kQuarter);
        cairo_fill(cairo);
      }
    });
  }

  void Blend(const char* scene, uint8_t alpha) {
    kit::Bitmap layer = TranslucentLayer(kWidth, kHeight);
    const CairoSurface source = ForCairo(layer);
    const auto with_kit = [&] { canvas_.DrawBitmap(layer, {}, {.color = kit::WithAlpha(kit::kBlack, alpha)}); };
    Compare(scene, kRatioGoal, with_kit, [&](cairo_t* cairo) {
      cairo_set_source_surface(cairo, source.get(), 0, 0);
      // The kit takes the fade as 0 to 255 and Cairo as 0 to 1, so 160 becomes about 0.63.
      cairo_paint_with_alpha(cairo, alpha / 255.0);
    });
  }

  void Stretch() {
    // Stretching 640 by 400 to the screen scales by 1.6 across and 1.92 down, so neither direction
    // is a whole multiple.
    kit::Bitmap layer = TranslucentLayer(640, 400);
    const CairoSurface source = ForCairo(layer);
    const auto with_kit = [&] { canvas_.DrawBitmapRect(layer, kit::Rect::FromSize(kWidth, kHeight)); };
    Compare("stretched bitmap", kStretchRatioGoal, with_kit, [&](cairo_t* cairo) {
      // cairo_scale multiplies the current matrix and the context serves all runs, so without this
      // the second run would already scale by 2.56 across.
      cairo_identity_matrix(cairo);
      // The factor 1.0 makes the divisions floating-point; in integers both scales would come out
      // as 1.
      cairo_scale(cairo, 1.0 * kWidth / layer.width(), 1.0 * kHeight / layer.height());
      // Cairo ties a source to the matrix in force when it is set, so this has to follow the
      // scaling.
      cairo_set_source_surface(cairo, source.get(), 0, 0);
      // Filter and extend belong to the pattern, which is new with every cairo_set_source_surface,
      // so they are set again each time.
      cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
      // Bilinear sampling at the border reaches past the layer; padding repeats the edge pixels
      // there, where the default would blend in transparency.
      cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
      cairo_paint(cairo);
    });
  }

  void Text() {
    constexpr char kLine[] = "Selects the order in which the firmware tries the boot devices: 4200 MHz, 1.350 V, Auto";
    // FreeType reads the font from this memory without copying it, so the bytes must stay in place
    // as long as the face does.
    const ByteSpan font = BuiltInFont();
    const std::unique_ptr<kit::Typeface> typeface = kit::Typeface::FromMemory(font);
    // The paint holds a plain pointer to the typeface, which this function owns until the
    // comparison is over. Cairo takes its colour and size from the same paint.
    const kit::Paint paint{.color = 0xFFE8EAED, .typeface = typeface.get(), .text_size = 16};
    const std::u16string line = ToUtf16(kLine);

    // Cairo's own caches keep both until the program ends.
    FT_Face face = nullptr;
    FT_New_Memory_Face(kit::FreeTypeLibrary(), font.data(), static_cast<FT_Long>(font.size()), 0, &face);
    cairo_font_face_t* cairo_face = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);

    const auto with_kit = [&] {
      // The text starts at the row's left edge with its bottom as the y, the same point that
      // cairo_move_to gets below.
      for (int row = 0; row < kRows; ++row) canvas_.DrawText(line, {RowRect(row).left, RowRect(row).bottom}, paint);
    };
    Compare("text", kRatioGoal, with_kit, [&](cairo_t* cairo) {
      SetColor(cairo, paint.color);
      cairo_set_font_face(cairo, cairo_face);
      cairo_set_font_size(cairo, paint.text_size);
      for (int row = 0; row < kRows; ++row) {
        // Showing text moves Cairo's current point to the end of the line, so every row needs its
        // own start.
        cairo_move_to(cairo, RowRect(row).left, RowRect(row).bottom);
        cairo_show_text(cairo, kLine);
      }
    });
  }

  Surface screen_{kWidth, kHeight};
  // This refers into screen_, which therefore has to be declared, and so constructed, first.
  kit::Canvas& canvas_ = screen_.canvas();
};

}  // namespace
void MeasureKit() { Bench().Run(); }

}  // namespace ovi::bench
