#include "gui/kit/geometry.h"

#include <numbers>

namespace ovi::kit {
namespace {

constexpr float kQuarterTurnDegrees = 90;

// The point at this angle on the unit circle. Whole quarter turns are taken out first, which keeps them exact and
// leaves at most 45 degrees for the power series.
Point UnitVector(float degrees) {
  constexpr int kTerms = 5;
  const int quarters = Round(degrees / kQuarterTurnDegrees);
  const double angle = (degrees - static_cast<float>(quarters) * kQuarterTurnDegrees) * std::numbers::pi / 180;
  double cosine = 1;
  double sine = 1;
  for (int n = 2 * kTerms; n > 0; n -= 2) {
    cosine = 1 - cosine * angle * angle / (n * (n - 1));
    sine = 1 - sine * angle * angle / (n * (n + 1));
  }
  Point vector{static_cast<float>(cosine), static_cast<float>(sine * angle)};
  for (int turn = 0; turn < (quarters & 3); ++turn) vector = {-vector.y, vector.x};
  return vector;
}

}  // namespace

Transform Transform::Rotation(float degrees, Point pivot) {
  const auto [cosine, sine] = UnitVector(degrees);
  return Transform{cosine, -sine, pivot.x, sine, cosine, pivot.y} * Translation(-pivot.x, -pivot.y);
}

Rect Transform::MapBounds(const Rect& rect) const {
  if (IsTranslation()) return rect.Offset(dx, dy);
  const Point a = Map({rect.left, rect.top});
  const Point b = Map({rect.right, rect.top});
  const Point c = Map({rect.right, rect.bottom});
  const Point d = Map({rect.left, rect.bottom});
  return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
          std::max({a.y, b.y, c.y, d.y})};
}

std::optional<Transform> Transform::Inverse() const {
  const float determinant = xx * yy - xy * yx;
  if (determinant == 0) return std::nullopt;
  const Transform linear{yy / determinant, -xy / determinant, 0, -yx / determinant, xx / determinant, 0};
  return linear * Translation(-dx, -dy);
}

Transform operator*(const Transform& outer, const Transform& inner) {
  const Point origin = outer.Map({inner.dx, inner.dy});
  return {outer.xx * inner.xx + outer.xy * inner.yx, outer.xx * inner.xy + outer.xy * inner.yy, origin.x,
          outer.yx * inner.xx + outer.yy * inner.yx, outer.yx * inner.xy + outer.yy * inner.yy, origin.y};
}

float Length(Point vector) { return __builtin_sqrtf(vector.x * vector.x + vector.y * vector.y); }

}  // namespace ovi::kit
