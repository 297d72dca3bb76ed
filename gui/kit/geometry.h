// Points, rectangles and affine transforms. The y axis points down; pixel (x, y) covers x..x+1 by y..y+1.
#pragma once

#include <algorithm>
#include <optional>

namespace ovi::kit {

struct Point {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Point, Point) = default;
};

// The distance from the origin.
float Length(Point vector);

// The right and bottom edges lie outside the rectangle.
template <typename T>
struct BasicRect {
  T left = 0;
  T top = 0;
  T right = 0;
  T bottom = 0;

  static constexpr BasicRect FromSize(T width, T height) { return {0, 0, width, height}; }
  static constexpr BasicRect FromXYWH(T x, T y, T width, T height) { return {x, y, x + width, y + height}; }

  constexpr T width() const { return right - left; }
  constexpr T height() const { return bottom - top; }
  constexpr bool empty() const { return !(left < right && top < bottom); }

  constexpr BasicRect Offset(T dx, T dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // Negative amounts grow the rectangle.
  constexpr BasicRect Inset(T dx, T dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }

  // Empty when the two only touch or lie apart.
  constexpr BasicRect Intersection(const BasicRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  constexpr BasicRect Union(const BasicRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr bool Intersects(const BasicRect& other) const { return !Intersection(other).empty(); }
  constexpr bool Contains(T x, T y) const { return x >= left && x < right && y >= top && y < bottom; }
  constexpr bool Contains(const BasicRect& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }

  friend constexpr bool operator==(const BasicRect&, const BasicRect&) = default;
};

using Rect = BasicRect<float>;
using IntRect = BasicRect<int>;

constexpr Rect ToRect(const IntRect& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
          static_cast<float>(rect.bottom)};
}

// Coordinates are clamped to this magnitude when they become integers, so that sums of them cannot overflow.
inline constexpr int kMaxCoordinate = 1 << 22;

// In line, for they are called for every point of every outline that is filled.
inline int Floor(float value) {
  constexpr float kLimit = kMaxCoordinate;
  // Written so that a NaN ends at the lower limit.
  value = value > -kLimit ? std::min(value, kLimit) : -kLimit;
  const int truncated = static_cast<int>(value);
  return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}
inline int Ceil(float value) { return -Floor(-value); }
inline int Round(float value) { return Floor(value + 0.5f); }

// Each edge moves to the nearest pixel boundary.
inline IntRect Round(const Rect& rect) {
  return {Round(rect.left), Round(rect.top), Round(rect.right), Round(rect.bottom)};
}
// The pixels that the rectangle touches.
inline IntRect RoundOut(const Rect& rect) {
  return {Floor(rect.left), Floor(rect.top), Ceil(rect.right), Ceil(rect.bottom)};
}

// x' = xx * x + xy * y + dx, y' = yx * x + yy * y + dy.
struct Transform {
  float xx = 1;
  float xy = 0;
  float dx = 0;
  float yx = 0;
  float yy = 1;
  float dy = 0;

  static constexpr Transform Translation(float x, float y) { return {1, 0, x, 0, 1, y}; }
  static constexpr Transform Scaling(float x, float y) { return {x, 0, 0, 0, y, 0}; }
  // Clockwise on the screen. Quarter turns are exact.
  static Transform Rotation(float degrees, Point pivot);

  constexpr bool KeepsAxes() const { return xy == 0 && yx == 0; }
  constexpr bool IsTranslation() const { return KeepsAxes() && xx == 1 && yy == 1; }

  constexpr Point Map(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
  // The smallest upright rectangle around the mapped corners.
  Rect MapBounds(const Rect& rect) const;
  std::optional<Transform> Inverse() const;
};

// Applies `inner` first.
Transform operator*(const Transform& outer, const Transform& inner);

}  // namespace ovi::kit
