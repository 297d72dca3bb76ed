#include "gui/controls/free_layout.h"

#include <algorithm>
#include <vector>

#include "gui/framework/gui_app.h"
#include "gui/framework/item_style.h"

namespace ovi {
namespace {

// In corner mode: from the view's right edge, and between neighbours.
constexpr int kCornerMargin = 10;
constexpr int kCornerGap = 15;

kit::IntRect RectAt(Position position, const View& child) {
  return kit::IntRect::FromXYWH(position.x, position.y, child.GetWidth(), child.GetHeight());
}

const kit::IntRect* FindObstacle(const kit::IntRect& rect, std::span<const kit::IntRect> taken) {
  const auto obstacle =
      std::find_if(taken.begin(), taken.end(), [&](const auto& each) { return each.Intersects(rect); });
  return obstacle == taken.end() ? nullptr : &*obstacle;
}

}  // namespace

// Gaps below zero would keep a child from ever getting clear of an obstacle.
void FreeLayout::SetPlacement(const ChildPlacement& placement, const GuiApp& app) {
  start_ = {app.ScaleX(placement.start_x), app.ScaleY(placement.start_y)};
  gap_ = {std::max(app.ScaleX(placement.horizontal_gap), 0), std::max(app.ScaleY(placement.vertical_gap), 0)};
}

void FreeLayout::Arrange(View& view) {
  std::vector<View*> children = view.GetChildrenInAddedOrder();
  if (mode_ == Mode::Corner) std::reverse(children.begin(), children.end());

  std::vector<kit::IntRect> taken;
  taken.reserve(children.size());
  for (const View* child : children) {
    if (child->GetNoParentRelayout()) taken.push_back(RectAt(child->GetPosition(), *child));
  }
  for (View* child : children) {
    if (child->GetNoParentRelayout()) continue;
    child->SetPosition(mode_ == Mode::Corner ? FindCornerPlace(view, *child, taken)
                                             : FindFlowPlace(view, *child, taken));
    taken.push_back(RectAt(child->GetPosition(), *child));
  }

  if (mode_ == Mode::Corner) std::reverse(children.begin(), children.end());
  extent_ = ComputeExtent(children);
}

Position FreeLayout::FindFlowPlace(const View& view, const View& child, std::span<const kit::IntRect> taken) const {
  Position place = start_;
  while (const kit::IntRect* obstacle = FindObstacle(RectAt(place, child), taken)) {
    place.x = obstacle->right + gap_.x;
    if (place.x + child.GetWidth() > view.GetWidth()) place = {start_.x, obstacle->bottom + gap_.y};
  }
  return place;
}

Position FreeLayout::FindCornerPlace(const View& view, const View& child, std::span<const kit::IntRect> taken) const {
  Position place{view.GetWidth() - child.GetWidth() - kCornerMargin, view.GetHeight() - child.GetHeight()};
  while (const kit::IntRect* obstacle = FindObstacle(RectAt(place, child), taken)) {
    place.x = obstacle->left - child.GetWidth() - kCornerGap;
    if (place.x < 0) place = {start_.x, obstacle->bottom + gap_.y};
  }
  return place;
}

// Only the children before the first hidden one count.
int FreeLayout::ComputeExtent(std::span<View* const> children) const {
  if (children.empty()) return 0;
  int top = children.front()->GetY();
  int bottom = top;
  for (const View* child : children) {
    if (!child->GetVisible()) break;
    top = std::min(top, child->GetY());
    bottom = std::max(bottom, child->GetY() + child->GetHeight());
  }
  return bottom == top ? 0 : bottom - top + 2 * start_.y;
}

}  // namespace ovi
