#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gui/kit/geometry.h"

namespace ovi::kit {

// An area bounded by closed contours, filled by the non-zero winding rule: a contour that runs against the one around
// it cuts a hole. Each contour closes by itself.
class Path {
 public:
  enum class Direction : uint8_t { Clockwise, CounterClockwise };
  enum class NodeKind : uint8_t { Start, Corner, QuadControl, CubicControl };
  struct Node {
    Point point;
    NodeKind kind;
  };

  // Starts a contour; the three below continue it.
  Path& MoveTo(Point point);
  Path& LineTo(Point point);
  Path& QuadTo(Point control, Point end);
  Path& CubicTo(Point control1, Point control2, Point end);

  // The radius is limited to half the shorter side; 0 gives square corners.
  Path& AddRoundRect(const Rect& rect, float radius, Direction direction = Direction::Clockwise);
  // A straight band with square ends at its two points; clockwise.
  Path& AddBand(Point from, Point to, float width);

  // Makes room for that many nodes, when it is known that the path will hold about as many.
  void Reserve(size_t nodes) { nodes_.reserve(nodes); }

  Path Transformed(const Transform& transform) const;
  Rect Bounds() const;
  std::span<const Node> nodes() const { return nodes_; }

 private:
  std::vector<Node> nodes_;
};

}  // namespace ovi::kit
