#include "gui/controls/list_container.h"

#include "gui/framework/gui_app.h"

namespace ovi {

ListContainer::ListContainer(View& view, DragAxes axes)
    : ItemControl(view), body_(GetInnerView().Add<ScrollingListBody>(axes)), content_(body_.GetContentView()) {}

void ListContainer::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  if (!content_.GetAutoWidth()) content_.SetWidth(GetInnerView().GetWidth());
  body_.GetView().SetWidth(GetInnerView().GetWidth());
}

void ListContainer::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  if (!content_.GetAutoHeight()) content_.SetHeight(GetInnerView().GetHeight());
  body_.GetView().SetHeight(GetInnerView().GetHeight());
}

bool ListContainer::SticksOut(const View& item, Orientation axis, Edge edge) const {
  const int beyond = EdgeOf(item.GetBounds(), axis, edge) - EdgeOf(GetInnerView().GetBounds(), axis, edge);
  return edge == Edge::Start ? beyond < 0 : beyond > 0;
}

void ListContainer::ScrollTo(const View& item, Orientation axis, Edge edge, int margin) {
  LayoutPlaceAtOffset(content_, item, GetInnerView(), margin, axis, edge);
}

void ListContainer::Reveal(const View& item, Orientation axis, int margin) {
  if (!item.IsDescendantOf(content_)) return;
  for (const Edge edge : {Edge::Start, Edge::End}) {
    if (SticksOut(item, axis, edge)) return ScrollTo(item, axis, edge, margin);
  }
}

bool ListContainer::FocusEndOfOrder(Orientation axis, Edge edge, int margin) {
  using enum FocusGroup::Target;
  View* target = GetApp().GetFocusGroup().Navigate(edge == Edge::Start ? FirstEnabled : LastEnabled);
  if (!target) return false;
  if (const View* item = edge == Edge::Start ? content_.GetFirstChild() : target) Reveal(*item, axis, margin);
  GetApp().FocusView(target);
  return true;
}

void ListContainer::Settle() {
  body_.StopFling();
  FinishScrolling();
}

}  // namespace ovi
