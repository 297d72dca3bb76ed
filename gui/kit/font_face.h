#pragma once

#include <memory>
#include <span>

#include "gui/kit/path.h"
#include "gui/kit/typeface.h"

struct FT_FaceRec_;

namespace ovi::kit {

// The contents of a TrueType file, as FreeType reads them, scaled to a text size in pixels.
class FontFace {
 public:
  static std::optional<FontFace> Open(std::span<const uint8_t> data);

  bool HasGlyph(char32_t code_point) const;
  FontMetrics Metrics(float size) const;
  Fixed Advance(char32_t code_point, float size) const;
  // With the origin on the baseline. The tops of small and of capital letters are moved onto pixel boundaries.
  Path Outline(char32_t code_point, float size) const;

 private:
  struct Closer {
    void operator()(FT_FaceRec_* face) const;
  };

  explicit FontFace(FT_FaceRec_* face);
  bool LoadGlyph(char32_t code_point) const;
  float PixelsPerUnit(float size) const;
  float HeightOf(char32_t code_point) const;

  std::unique_ptr<FT_FaceRec_, Closer> face_;
  // In font units; 0 when the font has no Latin letters.
  float x_height_;
  float cap_height_;
};

}  // namespace ovi::kit
