#include "gui/controls/reorder_layout.h"

#include <algorithm>

#include "gui/framework/gui_app.h"
#include "gui/framework/item_control.h"

namespace ovi {
namespace {

// The start nearest to `start` at which something `length` long keeps `margin` from both ends of `room`.
int ConfineSpan(int start, int length, int room, int margin) {
  return std::max(std::min(start, room - margin - length), margin);
}

void SetDraggable(View& item, bool draggable) {
  item.SetNoParentRelayout(draggable);
  if (ItemControl* control = ItemControlOf(&item)) control->SetDragMode(draggable ? DragMode::Move : DragMode::None);
}

}  // namespace

std::vector<View*> ReorderLayout::GetItems() const {
  std::vector<View*> views;
  for (const Item& item : items_) views.push_back(item.view);
  return views;
}

std::vector<View*> ReorderLayout::GetVisibleItems() const {
  std::vector<View*> views = GetItems();
  std::erase_if(views, [](const View* view) { return !view->GetVisible(); });
  return views;
}

void ReorderLayout::OnChildAdded(View& child) {
  SetDraggable(child, true);
  // The press raises the item, and the drag moves it.
  constexpr auto kRaisedOrMoved = ViewChange::Raised | ViewChange::Place;
  items_.push_back({&child, child.AddObserver(kRaisedOrMoved, [this, &child] { Follow(child); })});
}

void ReorderLayout::OnChildRemoved(View& child) {
  SetDraggable(child, false);
  if (dragged_ == &child) dragged_ = nullptr;
  std::erase_if(items_, [&child](const Item& item) { return item.view == &child; });
}

void ReorderLayout::Place(View& item, Position place) {
  if (dragged_ == &item) {
    slot_ = place;
  } else {
    item.SetPosition(place);
  }
}

void ReorderLayout::Follow(View& item) {
  const ItemControl* control = ItemControlOf(&item);
  if (!control || !control->IsDragging()) return;
  if (dragged_ != &item) {
    dragged_ = &item;
    slot_ = item.GetPosition();
  }
  if (const Position allowed = Confine(item); allowed != item.GetPosition()) item.SetPosition(allowed);
  // One neighbour at a time, so that a fast drag leaves the items that it skips in their order.
  const Edge towards = item.GetPosition()[axis_] < slot_[axis_] ? Edge::Start : Edge::End;
  while (PassNeighbour(item, towards)) view_.Relayout();
}

// The item passes its neighbour once its leading edge has reached the middle of it.
bool ReorderLayout::PassNeighbour(View& item, Edge towards) {
  const std::vector<View*> visible = GetVisibleItems();
  const auto own = std::find(visible.begin(), visible.end(), &item);
  if (own == visible.end() || own == (towards == Edge::Start ? visible.begin() : visible.end() - 1)) return false;
  const View& neighbour = towards == Edge::Start ? *own[-1] : *own[1];

  const int edge = EdgeOf(item.GetBounds(), axis_, towards);
  const int middle = EdgeOf(neighbour.GetBounds(), axis_, Edge::Start) + LengthOf(neighbour.GetBounds(), axis_) / 2;
  if (!MayPass(item, neighbour) || (towards == Edge::Start ? edge > middle : edge < middle)) return false;

  const auto entry_of = [this](const View& view) {
    return std::find_if(items_.begin(), items_.end(), [&view](const Item& each) { return each.view == &view; });
  };
  std::iter_swap(entry_of(item), entry_of(neighbour));
  return true;
}

void ReorderLayout::Drop() {
  if (View* item = std::exchange(dragged_, nullptr)) item->SetPosition(slot_);
  const std::vector<View*> order = GetItems();
  view_.ReorderChildren(order);
  view_.GetApp().GetFocusGroup().Reorder(order);
}

void ReorderListLayout::Configure(Orientation axis, int leading_gap, int spacing) {
  axis_ = axis;
  leading_gap_ = leading_gap;
  spacing_ = spacing;
}

void ReorderListLayout::Arrange(View&) {
  int next = leading_gap_;
  extent_ = 0;
  for (View* item : GetVisibleItems()) {
    Position place = GetPlace(*item);
    place[axis_] = next;
    Place(*item, place);
    const int end = next + LengthOf(item->GetBounds(), axis_);
    extent_ = end + leading_gap_;
    next = end + spacing_;
  }
}

Position ReorderListLayout::Confine(const View& item) const {
  Position allowed = GetPlace(item);
  allowed[axis_] = ConfineSpan(item.GetPosition()[axis_], LengthOf(item.GetBounds(), axis_), extent_, leading_gap_);
  return allowed;
}

void TileFlowLayout::Configure(Position margin, Position gap) {
  margin_ = margin;
  gap_ = gap;
}

void TileFlowLayout::Arrange(View& view) {
  Position next = margin_;
  int row_height = 0;
  for (View* tile : GetVisibleItems()) {
    if (next.x + tile->GetWidth() + gap_.x > view.GetWidth()) {
      next = {margin_.x, next.y + std::exchange(row_height, 0) + gap_.y};
    }
    Place(*tile, next);
    row_height = std::max(row_height, tile->GetHeight());
    next.x += tile->GetWidth() + gap_.x;
  }
}

Position TileFlowLayout::Confine(const View& item) const {
  return {ConfineSpan(item.GetX(), item.GetWidth(), view_.GetWidth(), margin_.x),
          ConfineSpan(item.GetY(), item.GetHeight(), view_.GetHeight(), margin_.y)};
}

bool TileFlowLayout::MayPass(const View& item, const View& neighbour) const {
  return neighbour.GetY() == GetPlace(item).y;
}

}  // namespace ovi
