#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "gui/kit/paint.h"

namespace ovi::kit {

class GlyphCache;

// A length in 1/65536 pixel. Glyphs are set at fractions of a pixel, so that small text is evenly spaced.
using Fixed = int64_t;
inline constexpr Fixed kFixedOne = 1 << 16;

constexpr float FixedToFloat(Fixed value) { return static_cast<float>(value) / kFixedOne; }

// In pixels from the baseline, downwards: the ascent is negative.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float leading = 0;
};

// A TrueType font with the glyphs rendered from it so far.
class Typeface {
 public:
  // The data must outlive the typeface. Null when it is no font.
  static std::unique_ptr<Typeface> FromMemory(std::span<const uint8_t> data);
  explicit Typeface(std::unique_ptr<GlyphCache> glyphs);
  ~Typeface();

  bool HasGlyph(char32_t code_point) const;
  GlyphCache& glyphs() const { return *glyphs_; }

 private:
  std::unique_ptr<GlyphCache> glyphs_;
};

// Removes the first character from a text that is not empty. A surrogate pair is one character, and so is a lone half.
char32_t TakeCodePoint(std::u16string_view& text);

// All in the paint's typeface and text size.
FontMetrics MeasureFont(const Paint& paint);
Fixed MeasureGlyph(char32_t code_point, const Paint& paint);
Fixed MeasureText(std::u16string_view text, const Paint& paint);

}  // namespace ovi::kit
