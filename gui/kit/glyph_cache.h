#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "gui/kit/font_face.h"
#include "gui/kit/mask.h"

namespace ovi::kit {

// The glyphs of one font at one size. Each is measured when it is first asked for, and its outline is loaded once, when
// it is first drawn, for all the positions that it is rendered at.
class GlyphSet {
 public:
  struct Placed {
    // Relative to (x, the baseline).
    const Mask& mask;
    int x;
    Fixed advance;
  };

  GlyphSet(const FontFace& face, float size) : face_(face), size_(size) {}

  float size() const { return size_; }
  Fixed Advance(char32_t code_point) { return Find(code_point).advance; }
  const Path& Outline(char32_t code_point) { return OutlineOf(code_point, Find(code_point)); }
  Placed Place(char32_t code_point, Fixed pen);

 private:
  // The horizontal positions inside a pixel that a glyph is rendered for.
  static constexpr int kPhases = 4;

  struct Glyph {
    Fixed advance = 0;
    std::optional<Path> outline;
    std::array<std::optional<Mask>, kPhases> masks;
  };
  struct Entry {
    char32_t code_point;
    std::unique_ptr<Glyph> glyph;
  };

  Glyph& Find(char32_t code_point);
  const Path& OutlineOf(char32_t code_point, Glyph& glyph) const;
  Mask Render(const Path& outline, int phase) const;

  const FontFace& face_;
  float size_;
  // Sorted by code point.
  std::vector<Entry> entries_;
};

// Nothing is evicted: the pages use a dozen sizes, and a typeface lives for one setup run.
class GlyphCache {
 public:
  explicit GlyphCache(FontFace face) : face_(std::move(face)) {}

  const FontFace& face() const { return face_; }
  GlyphSet& AtSize(float size);

 private:
  FontFace face_;
  std::vector<std::unique_ptr<GlyphSet>> sets_;
};

}  // namespace ovi::kit
