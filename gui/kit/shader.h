// Sources of colour that vary from pixel to pixel.
#pragma once

#include <span>

#include "gui/kit/bitmap.h"
#include "gui/kit/paint.h"

namespace ovi::kit {

class Shader {
 public:
  // The colours of the target's pixels from (x, y) rightwards.
  virtual void Shade(int x, int y, std::span<Pixel> out) const = 0;

 protected:
  ~Shader() = default;
};

class GradientShader final : public Shader {
 public:
  // `to_gradient` leads from the target's pixels to the coordinates that the gradient is given in.
  GradientShader(const RadialGradient& gradient, const Transform& to_gradient);
  void Shade(int x, int y, std::span<Pixel> out) const override;

 private:
  RadialGradient gradient_;
  Transform to_unit_circle_;
};

// Samples a part of a bitmap bilinearly; beyond that part its edge repeats.
class BitmapShader final : public Shader {
 public:
  BitmapShader(const Bitmap& bitmap, const IntRect& source, const Transform& to_bitmap)
      : bitmap_(bitmap), source_(source), to_bitmap_(to_bitmap) {}
  void Shade(int x, int y, std::span<Pixel> out) const override;

 private:
  const Bitmap& bitmap_;
  IntRect source_;
  Transform to_bitmap_;
};

}  // namespace ovi::kit
