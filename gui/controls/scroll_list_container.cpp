#include "gui/controls/scroll_list_container.h"

#include "gui/controls/container_focus.h"
#include "gui/controls/reorder_layout.h"
#include "gui/framework/gui_app.h"

namespace ovi {

ScrollListContainer::ScrollListContainer(View& view)
    : ListContainer(view, DragAxes::Both),
      layout_(content_.SetLayout<ReorderListLayout>(content_)),
      layout_observer_(content_.AddObserver(ViewChange::LaidOut, [this] { FitContent(); })) {}

void ScrollListContainer::OnPropertiesApplied() {
  const ChildPlacement& placement = GetStyle().placement;
  layout_.Configure(GetAxis(), ScaleAlongAxis(placement.leading_gap), ScaleAlongAxis(placement.spacing));
  content_.Relayout();
  FitContent();
}

int ScrollListContainer::ScaleAlongAxis(int length) const { return GetApp().Scale(length, GetAxis()); }

void ScrollListContainer::OnWidthChanged() { FitContent(); }

void ScrollListContainer::OnHeightChanged() { FitContent(); }

void ScrollListContainer::FitContent() {
  const bool vertical = GetAxis() == Orientation::Vertical;
  const int extra = GetStyle().placement.cross_extra;
  Position size{GetView().GetWidth() - 2 * GetHorizontalMargin() + (vertical ? extra : 0),
                GetView().GetHeight() - 2 * GetVerticalMargin() + (vertical ? 0 : extra)};
  GetInnerView().SetSize(size.x, size.y);
  body_.GetView().SetSize(size.x, size.y);
  size[GetAxis()] = layout_.GetExtent();
  content_.SetSize(size.x, size.y);
}

void ScrollListContainer::ResetScroll() {
  Settle();
  content_.Relayout();
  content_.SetPosition({});
}

void ScrollListContainer::SetValue(ItemValue value) {
  ListContainer::SetValue(std::move(value));
  const auto* ids = std::get_if<ItemOrder>(&GetValue());
  if (!ids) return;
  const std::vector<View*> items = layout_.GetItems();
  for (size_t i = 0; i < items.size() && i < ids->size(); ++i) items[i]->SetId((*ids)[i]);
}

void ScrollListContainer::OnLeftUp(const PointerInfo&) {
  layout_.Drop();
  ItemOrder ids;
  for (const View* item : layout_.GetItems()) ids.push_back(static_cast<uint16_t>(item->GetId()));
  if (!ids.empty()) Notify(ItemEvent::Commit, std::move(ids));
}

bool ScrollListContainer::HandleCommand(BrowserAction action) {
  Settle();
  const int margin = ScaleAlongAxis(GetStyle().placement.spacing);
  switch (action) {
    case BrowserAction::Left:
    case BrowserAction::Up:
    case BrowserAction::Right:
    case BrowserAction::Down:
      StepFocus(DirectionOf(action), margin);
      return true;
    case BrowserAction::Home:
    case BrowserAction::End:
      return FocusEndOfOrder(GetAxis(), DirectionOf(action), margin);
    default:
      return false;
  }
}

void ScrollListContainer::StepFocus(Edge towards, int margin) {
  View* target = FindFocusableBesideFocus(GetView(), towards);
  if (!target) return PassUp(towards == Edge::Start ? ContainerEvent::NavUp : ContainerEvent::NavDown);
  Reveal(*target, GetAxis(), margin);
  GetApp().FocusView(target);
}

void ScrollListContainer::OnCommand(ContainerEvent event) {
  if (event == ContainerEvent::Focus) return RecordFocusInChain(GetView());
  if (event == ContainerEvent::Blur) return;

  const std::optional<BrowserAction> key = ActionOfNavigationEvent(event);
  const bool sideways = key == BrowserAction::Left || key == BrowserAction::Right;
  if (!key || key == BrowserAction::Tab || sideways != (GetAxis() == Orientation::Horizontal)) return PassUp(event);
  HandleCommand(*key);
}

}  // namespace ovi
