#include "gui/kit/shader.h"

#include "gui/kit/blend.h"

namespace ovi::kit {
namespace {

Point PixelCenter(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// Positions in a bitmap count in 1/65536 pixel.
constexpr int kFractionBits = 16;

int64_t ToPosition(float value) {
  const int whole = Floor(value);
  return (int64_t{whole} << kFractionBits) + Round((value - static_cast<float>(whole)) * (1 << kFractionBits));
}

// The two neighbouring rows or columns at a position, and the weight of the second.
struct Taps {
  Taps(int64_t position, int first, int end) {
    position = std::clamp(position, int64_t{first} << kFractionBits, int64_t{end - 1} << kFractionBits);
    before = static_cast<int>(position >> kFractionBits);
    after = std::min(before + 1, end - 1);
    weight = static_cast<uint8_t>(position >> (kFractionBits - 8));
  }

  WidePixel Sample(const Pixel* row) const { return Mix(Widen(row[before]), Widen(row[after]), weight); }

  int before;
  int after;
  uint32_t weight;
};

}  // namespace

GradientShader::GradientShader(const RadialGradient& gradient, const Transform& to_gradient)
    : gradient_(gradient),
      to_unit_circle_(Transform::Scaling(1 / gradient.radius, 1 / gradient.radius) *
                      Transform::Translation(-gradient.center.x, -gradient.center.y) * to_gradient) {}

void GradientShader::Shade(int x, int y, std::span<Pixel> out) const {
  const WidePixel inner = Widen(gradient_.inner);
  const WidePixel outer = Widen(gradient_.outer);
  for (Pixel& pixel : out) {
    const float distance = Length(to_unit_circle_.Map(PixelCenter(x++, y)));
    const uint32_t weight = distance < 1 ? static_cast<uint32_t>(distance * kFullWeight) : kFullWeight;
    pixel = Premultiply(Narrow(Mix(inner, outer, weight)));
  }
}

void BitmapShader::Shade(int x, int y, std::span<Pixel> out) const {
  const Point start = to_bitmap_.Map(PixelCenter(x, y));
  int64_t u = ToPosition(start.x - 0.5f);
  int64_t v = ToPosition(start.y - 0.5f);
  const int64_t du = ToPosition(to_bitmap_.xx);
  const int64_t dv = ToPosition(to_bitmap_.yx);
  Taps rows(v, source_.top, source_.bottom);
  for (Pixel& pixel : out) {
    const Taps columns(u, source_.left, source_.right);
    pixel = Narrow(Mix(columns.Sample(bitmap_.Row(rows.before)), columns.Sample(bitmap_.Row(rows.after)), rows.weight));
    u += du;
    if (dv != 0) rows = Taps(v += dv, source_.top, source_.bottom);
  }
}

}  // namespace ovi::kit
