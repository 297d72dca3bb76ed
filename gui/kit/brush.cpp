/*
 * Blends spans, rectangles and masks into the target bitmap. A plain colour without a clip mask
 * goes straight to BlendColor; otherwise the work is cut into chunks of at most kChunk pixels,
 * whose weights and shaded colours sit in stack buffers. The paint's alpha reaches a plain colour
 * through color_ and shaded pixels through their weights, so neither path applies it twice.
 */
#include "gui/kit/brush.h"

#include <array>

#include "gui/kit/blend.h"

namespace ovi::kit {

Brush::Brush(Bitmap& target, const Clip& clip, const Paint& paint, const Transform& transform)
    : target_(target),
      clip_(clip),
      color_matrix_(paint.color_matrix),
      alpha_(AlphaOf(paint.color)),
      color_(Premultiply(paint.color)) {
  // Once is enough for a plain colour; shaded pixels go through the matrix in Shade.
  if (color_matrix_) ApplyColorMatrix(*color_matrix_, {&color_, 1});
  if (!paint.gradient || !(paint.gradient->radius > 0)) return;
  // shader_ points into this object's own gradient_. If the transform has no inverse, it stays
  // null and the plain colour is used.
  if (const auto inverse = transform.Inverse()) shader_ = &gradient_.emplace(*paint.gradient, *inverse);
}

Brush::Brush(Bitmap& target, const Clip& clip, const Paint& paint, Shader& shader)
    : Brush(target, clip, paint, Transform{}) {
  // Takes the place of a gradient that the paint may have set up; the shader must outlive the
  // brush.
  shader_ = &shader;
}

void Brush::FillSpan(int x, int y, int count, uint8_t coverage) {
  Pixel* row = target_.Row(y);
  // Full coverage becomes weight 256, which keeps the colour exact.
  if (!shader_ && !clip_.mask) return BlendColor(row + x, count, ScalePixel(color_, WeightOf(coverage)));

  for (const int end = x + count; x < end; x += kChunk) {
    const int length = std::min(end - x, kChunk);
    if (clip_.mask) {
      std::array<uint8_t, kChunk> weights;
      weights.fill(coverage);
      FillRow(x, y, length, weights.data());
    } else {
      std::array<Pixel, kChunk> colors;
      Shade(x, y, std::span(colors).first(length));
      BlendRow(row + x, length, colors.data(), MultiplyAlpha(coverage, alpha_));
    }
  }
}

void Brush::FillRect(const IntRect& rect) {
  const IntRect area = rect.Intersection(clip_.bounds);
  if (area.empty()) return;
  if (shader_ || clip_.mask) {
    for (int y = area.top; y < area.bottom; ++y) FillSpan(area.left, y, area.width(), kOpaque);
    return;
  }
  BlendColor(target_.Row(area.top) + area.left, area.width(), area.height(), target_.width(), color_);
}

void Brush::FillMask(const Mask& mask, int dx, int dy) {
  const IntRect area = mask.area.Offset(dx, dy).Intersection(clip_.bounds);
  if (area.empty()) return;
  if (!shader_ && !clip_.mask) {
    // Target coordinates less the offset give the mask's own.
    return BlendColor(target_.Row(area.top) + area.left, area.width(), area.height(), target_.width(), color_,
                      {mask.At(area.left - dx, area.top - dy), mask.coverage.width()});
  }
  for (int y = area.top; y < area.bottom; ++y) {
    const uint8_t* coverage = mask.At(area.left - dx, y - dy);
    // A row of 600 pixels is done as 256, 256 and 88.
    for (int done = 0; done < area.width(); done += kChunk) {
      FillRow(area.left + done, y, std::min(area.width() - done, kChunk), coverage + done);
    }
  }
}

// The general case, for at most one chunk.
void Brush::FillRow(int x, int y, int count, const uint8_t* coverage) {
  std::array<uint8_t, kChunk> weights;
  for (int i = 0; i < count; ++i) {
    // The two coverages multiply: 128 in each leaves 64.
    const uint8_t visible = clip_.mask ? MultiplyAlpha(coverage[i], clip_.mask->At(x, y)[i]) : coverage[i];
    weights[i] = shader_ ? MultiplyAlpha(visible, alpha_) : visible;
  }
  if (!shader_) return BlendColor(target_.Row(y) + x, count, color_, weights.data());
  std::array<Pixel, kChunk> colors;
  Shade(x, y, std::span(colors).first(count));
  BlendRow(target_.Row(y) + x, count, colors.data(), weights.data());
}

void Brush::Shade(int x, int y, std::span<Pixel> out) {
  shader_->Shade(x, y, out);
  if (color_matrix_) ApplyColorMatrix(*color_matrix_, out);
}

}  // namespace ovi::kit
