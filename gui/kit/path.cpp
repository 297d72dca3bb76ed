#include "gui/kit/path.h"

#include <array>

namespace ovi::kit {

Path& Path::MoveTo(Point point) {
  nodes_.push_back({point, NodeKind::Start});
  return *this;
}

Path& Path::LineTo(Point point) {
  nodes_.push_back({point, NodeKind::Corner});
  return *this;
}

Path& Path::QuadTo(Point control, Point end) {
  nodes_.push_back({control, NodeKind::QuadControl});
  return LineTo(end);
}

Path& Path::CubicTo(Point control1, Point control2, Point end) {
  nodes_.push_back({control1, NodeKind::CubicControl});
  nodes_.push_back({control2, NodeKind::CubicControl});
  return LineTo(end);
}

Path& Path::AddRoundRect(const Rect& rect, float radius, Direction direction) {
  if (rect.empty()) return *this;
  radius = std::min({radius, rect.width() / 2, rect.height() / 2});
  std::array<Point, 4> corners{
      {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
  if (direction == Direction::CounterClockwise) std::swap(corners[1], corners[3]);
  if (!(radius > 0)) return MoveTo(corners[0]).LineTo(corners[1]).LineTo(corners[2]).LineTo(corners[3]);

  // The control points of the cubic that comes closest to a quarter circle lie this far from the corner.
  const float control = radius * (1 - 0.5522847f);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Point corner = corners[i];
    const auto toward = [corner](Point neighbor, float distance) {
      return Point{corner.x + std::clamp(neighbor.x - corner.x, -distance, distance),
                   corner.y + std::clamp(neighbor.y - corner.y, -distance, distance)};
    };
    const Point previous = corners[(i + corners.size() - 1) % corners.size()];
    const Point next = corners[(i + 1) % corners.size()];
    nodes_.push_back({toward(previous, radius), i == 0 ? NodeKind::Start : NodeKind::Corner});
    CubicTo(toward(previous, control), toward(next, control), toward(next, radius));
  }
  return *this;
}

Path& Path::AddBand(Point from, Point to, float width) {
  const Point along{to.x - from.x, to.y - from.y};
  const float length = Length(along);
  if (length == 0) return *this;
  const Point side{along.y / length * width / 2, -along.x / length * width / 2};
  return MoveTo({from.x + side.x, from.y + side.y})
      .LineTo({to.x + side.x, to.y + side.y})
      .LineTo({to.x - side.x, to.y - side.y})
      .LineTo({from.x - side.x, from.y - side.y});
}

Path Path::Transformed(const Transform& transform) const {
  Path result = *this;
  for (Node& node : result.nodes_) node.point = transform.Map(node.point);
  return result;
}

Rect Path::Bounds() const {
  if (nodes_.empty()) return {};
  Rect bounds = Rect::FromXYWH(nodes_[0].point.x, nodes_[0].point.y, 0, 0);
  for (const auto& [point, kind] : nodes_) {
    bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
              std::max(bounds.bottom, point.y)};
  }
  return bounds;
}

}  // namespace ovi::kit
