#pragma once

#include <optional>

#include "gui/kit/bitmap.h"
#include "gui/kit/mask.h"
#include "gui/kit/rasterizer.h"
#include "gui/kit/shader.h"

namespace ovi::kit {

// Puts the colours of one drawing call onto the target's pixels, through the clip.
class Brush final : public SpanSink {
 public:
  // Paints with the paint's colour, or with its gradient as the transform places it.
  Brush(Bitmap& target, const Clip& clip, const Paint& paint, const Transform& transform);
  // Paints with the shader, at the paint's alpha.
  Brush(Bitmap& target, const Clip& clip, const Paint& paint, Shader& shader);
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;

  // The span must lie inside the clip's bounds; the other two are cut to them.
  void FillSpan(int x, int y, int count, uint8_t coverage) override;
  void FillRect(const IntRect& rect);
  void FillMask(const Mask& mask, int dx, int dy);

 private:
  // The pixels of a row that are worked on at once, in buffers on the stack.
  static constexpr int kChunk = 256;

  void FillRow(int x, int y, int count, const uint8_t* coverage);
  void Shade(int x, int y, std::span<Pixel> out);

  Bitmap& target_;
  Clip clip_;
  const ColorMatrix* color_matrix_;
  uint8_t alpha_;
  Pixel color_;
  std::optional<GradientShader> gradient_;
  Shader* shader_ = nullptr;
};

}  // namespace ovi::kit
