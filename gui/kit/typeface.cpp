/*
 * Ties a font to its cache of glyphs and measures text through it. MeasureText takes code points
 * off the text one by one and sums their advances at the paint's size, with no adjustment between
 * pairs. Without a typeface every measure is zero.
 */
#include "gui/kit/typeface.h"

#include "gui/kit/glyph_cache.h"

namespace ovi::kit {

std::unique_ptr<Typeface> Typeface::FromMemory(std::span<const uint8_t> data) {
  std::optional<FontFace> face = FontFace::Open(data);
  if (!face) return nullptr;
  return std::make_unique<Typeface>(std::make_unique<GlyphCache>(std::move(*face)));
}

Typeface::Typeface(std::unique_ptr<GlyphCache> glyphs) : glyphs_(std::move(glyphs)) {}

// Defined here because unique_ptr needs the complete GlyphCache to delete it.
Typeface::~Typeface() = default;

bool Typeface::HasGlyph(char32_t code_point) const { return glyphs_->face().HasGlyph(code_point); }

char32_t TakeCodePoint(std::u16string_view& text) {
  constexpr char32_t kHighSurrogate = 0xD800;
  constexpr char32_t kLowSurrogate = 0xDC00;
  constexpr char32_t kSurrogateMask = 0xFC00;
  constexpr char32_t kFirstPair = 0x10000;
  const char32_t first = text.front();
  text.remove_prefix(1);
  if ((first & kSurrogateMask) != kHighSurrogate || text.empty() || (text.front() & kSurrogateMask) != kLowSurrogate) {
    return first;
  }
  const char32_t second = text.front();
  text.remove_prefix(1);
  // Each half brings ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return kFirstPair + ((first - kHighSurrogate) << 10) + (second - kLowSurrogate);
}

FontMetrics MeasureFont(const Paint& paint) {
  return paint.typeface ? paint.typeface->glyphs().face().Metrics(paint.text_size) : FontMetrics{};
}

Fixed MeasureGlyph(char32_t code_point, const Paint& paint) {
  return paint.typeface ? paint.typeface->glyphs().AtSize(paint.text_size).Advance(code_point) : 0;
}

Fixed MeasureText(std::u16string_view text, const Paint& paint) {
  if (!paint.typeface) return 0;
  GlyphSet& glyphs = paint.typeface->glyphs().AtSize(paint.text_size);
  Fixed width = 0;
  while (!text.empty()) width += glyphs.Advance(TakeCodePoint(text));
  return width;
}

}  // namespace ovi::kit
