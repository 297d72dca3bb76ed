#pragma once

#include <cstdint>

#include "gui/kit/geometry.h"

namespace ovi {

enum class Orientation : uint8_t { Vertical, Horizontal };

// The top or left edge; the bottom or right one.
enum class Edge : uint8_t { Start, End };

struct Position {
  int x = 0;
  int y = 0;

  constexpr int& operator[](Orientation axis) { return axis == Orientation::Vertical ? y : x; }
  constexpr int operator[](Orientation axis) const { return axis == Orientation::Vertical ? y : x; }

  friend constexpr bool operator==(Position, Position) = default;
};

constexpr int EdgeOf(const kit::IntRect& rect, Orientation axis, Edge edge) {
  if (axis == Orientation::Vertical) return edge == Edge::Start ? rect.top : rect.bottom;
  return edge == Edge::Start ? rect.left : rect.right;
}

constexpr int LengthOf(const kit::IntRect& rect, Orientation axis) {
  return axis == Orientation::Vertical ? rect.height() : rect.width();
}

// Where a view keeps itself within its parent.
enum class Alignment : uint8_t { Start, Center, End, None };

enum class HorizontalAlignment : uint8_t { Left, Center, Right };
enum class VerticalAlignment : uint8_t { Top, Middle, Bottom };

// The point `progress` of the way from one value to another.
constexpr int Interpolate(int from, int to, double progress) { return static_cast<int>((to - from) * progress + from); }

}  // namespace ovi
