#pragma once

#include <cstdint>
#include <optional>

#include "gui/kit/color.h"
#include "gui/kit/geometry.h"

namespace ovi::kit {

class Typeface;

enum class PaintStyle : uint8_t { Fill, Stroke };

enum class TextAlign : uint8_t { Left, Center, Right };

enum class BlurStyle : uint8_t {
  Normal,  // soft inside and outside the shape
  Solid,   // the sharp shape with a soft halo
  Outer,   // only the halo
  Inner,   // soft inside, nothing outside
};

// Softens the edge of a shape or of text. The result reaches `radius` pixels beyond it; 0 or less is no blur.
struct Blur {
  float radius = 0;
  BlurStyle style = BlurStyle::Normal;
};

// `inner` at the centre, fading to `outer` at the radius and beyond.
struct RadialGradient {
  Point center;
  float radius = 0;
  Color inner = kBlack;
  Color outer = kTransparent;
};

// How to draw. A plain value: `canvas.DrawRect(rect, {.color = kWhite})`.
struct Paint {
  // Bitmaps and gradients take only its alpha.
  Color color = kBlack;
  bool anti_alias = false;
  PaintStyle style = PaintStyle::Fill;
  // 0 is a hairline: one pixel wide under any transform.
  float stroke_width = 0;
  std::optional<RadialGradient> gradient{};
  Blur blur{};
  // Not owned.
  const ColorMatrix* color_matrix = nullptr;

  // Not owned. Without one, text has no width and draws nothing.
  const Typeface* typeface = nullptr;
  float text_size = 12;
  TextAlign text_align = TextAlign::Left;
};

}  // namespace ovi::kit
