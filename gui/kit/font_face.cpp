#include "gui/kit/font_face.h"

#include "gui/kit/freetype.h"

namespace ovi::kit {
namespace {

// Turns a glyph's outline from font units into pixels. The fonts carry no hints, so sharpness comes from stretching
// each band (baseline to x-height, x-height to cap height) until it ends on a pixel boundary.
class OutlineBuilder {
 public:
  OutlineBuilder(float scale, float x_height, float cap_height)
      : scale_(scale),
        x_height_(x_height * scale),
        cap_height_(cap_height * scale),
        fitted_x_(static_cast<float>(Round(x_height_ + kTallBias))),
        fitted_cap_(static_cast<float>(Round(cap_height_))) {}

  Path Build(FT_Outline& outline) {
    static constexpr FT_Outline_Funcs kSteps{.move_to = Step<&Path::MoveTo>,
                                             .line_to = Step<&Path::LineTo>,
                                             .conic_to = Step<&Path::QuadTo>,
                                             .cubic_to = Step<&Path::CubicTo>,
                                             .shift = 0,
                                             .delta = 0};
    // A point adds at most a node of its own and one that lies between two control points, and each contour ends with a
    // step back to its start.
    path_.Reserve(2 * (static_cast<size_t>(outline.n_points) + static_cast<size_t>(outline.n_contours)));
    if (FT_Outline_Decompose(&outline, &kSteps, this) != FT_Err_Ok) return {};
    return std::move(path_);
  }

 private:
  template <auto kMethod>
  static int Step(const FT_Vector* a, void* context) {
    return static_cast<OutlineBuilder*>(context)->Add(kMethod, a);
  }
  template <auto kMethod>
  static int Step(const FT_Vector* a, const FT_Vector* b, void* context) {
    return static_cast<OutlineBuilder*>(context)->Add(kMethod, a, b);
  }
  template <auto kMethod>
  static int Step(const FT_Vector* a, const FT_Vector* b, const FT_Vector* c, void* context) {
    return static_cast<OutlineBuilder*>(context)->Add(kMethod, a, b, c);
  }

  int Add(auto method, auto*... points) {
    (path_.*method)(Point{static_cast<float>(points->x) * scale_, -Fit(static_cast<float>(points->y) * scale_)}...);
    return FT_Err_Ok;
  }

  float Fit(float height) const {
    if (height <= 0 || x_height_ <= 0 || cap_height_ <= x_height_ || fitted_cap_ <= fitted_x_) return height;
    if (height <= x_height_) return height * fitted_x_ / x_height_;
    if (height >= cap_height_) return height - cap_height_ + fitted_cap_;
    return fitted_x_ + (height - x_height_) * (fitted_cap_ - fitted_x_) / (cap_height_ - x_height_);
  }

  // Small letters read better a little too tall than a little too short.
  static constexpr float kTallBias = 0.15f;

  float scale_;
  float x_height_;
  float cap_height_;
  // The heights that the bands are stretched to, whole pixels.
  float fitted_x_;
  float fitted_cap_;
  Path path_;
};

// Tabs, line ends and the other control characters show as spaces.
char32_t Shown(char32_t code_point) { return std::max(code_point, U' '); }

}  // namespace

void FontFace::Closer::operator()(FT_Face face) const { FT_Done_Face(face); }

std::optional<FontFace> FontFace::Open(std::span<const uint8_t> data) {
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(FreeTypeLibrary(), data.data(), static_cast<FT_Long>(data.size()), 0, &face) != FT_Err_Ok) {
    return std::nullopt;
  }
  FontFace font(face);
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return std::nullopt;
  return font;
}

FontFace::FontFace(FT_Face face) : face_(face), x_height_(HeightOf(U'x')), cap_height_(HeightOf(U'H')) {}

bool FontFace::HasGlyph(char32_t code_point) const { return FT_Get_Char_Index(face_.get(), code_point) != 0; }

FontMetrics FontFace::Metrics(float size) const {
  const float scale = PixelsPerUnit(size);
  return {.ascent = -face_->ascender * scale,
          .descent = -face_->descender * scale,
          .leading = (face_->height - face_->ascender + face_->descender) * scale};
}

// From the font's table of metrics, without loading the glyph: unscaled and unhinted, as the fonts are drawn, a glyph's
// advance is the one that the table gives.
Fixed FontFace::Advance(char32_t code_point, float size) const {
  FT_Fixed advance = 0;
  if (FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), Shown(code_point)), FT_LOAD_NO_SCALE, &advance) !=
      FT_Err_Ok) {
    return 0;
  }
  return static_cast<Fixed>(static_cast<float>(advance) * PixelsPerUnit(size) * kFixedOne);
}

Path FontFace::Outline(char32_t code_point, float size) const {
  if (!LoadGlyph(code_point)) return {};
  return OutlineBuilder(PixelsPerUnit(size), x_height_, cap_height_).Build(face_->glyph->outline);
}

bool FontFace::LoadGlyph(char32_t code_point) const {
  return FT_Load_Char(face_.get(), Shown(code_point), FT_LOAD_NO_SCALE) == FT_Err_Ok;
}

float FontFace::PixelsPerUnit(float size) const { return size / face_->units_per_EM; }

float FontFace::HeightOf(char32_t code_point) const {
  return HasGlyph(code_point) && LoadGlyph(code_point) ? static_cast<float>(face_->glyph->metrics.horiBearingY) : 0;
}

}  // namespace ovi::kit
