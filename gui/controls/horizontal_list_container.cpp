/*
 * Moves the focus along a row of items. Arrow keys go through HandleCommand to StepFocus, Home and
 * End jump to an end, and navigation events from OnCommand take the same path as the keys. What
 * happens past the last item in a direction depends on stop_at_ends_.
 */
#include "gui/controls/horizontal_list_container.h"

#include "gui/controls/container_focus.h"
#include "gui/controls/list_adaptor.h"
#include "gui/framework/gui_app.h"

namespace ovi {

CHorizontalListContainer::CHorizontalListContainer(View& view)
    : ListContainer(view, DragAxes::Both), adaptor_(content_.SetLayout<ListAdaptor>(Orientation::Horizontal)) {
  SetOwner(kClassTag);
  content_.SetAutoWidth(true);
}

void CHorizontalListContainer::ApplyProperty(const PropertyRecord& record) {
  if (record.id() == Property::ActivateOnFocus) activate_on_focus_ = record.AsBool();
  if (record.id() == Property::StopAtEnds) stop_at_ends_ = record.AsBool();
}

void CHorizontalListContainer::OnPropertiesApplied() {
  adaptor_.SetLeadingGap(GetApp().ScaleX(GetStyle().placement.leading_gap));
  adaptor_.SetSpacing(GetSpacing());
  content_.Relayout();
}

int CHorizontalListContainer::GetSpacing() const { return GetApp().ScaleX(GetStyle().placement.spacing); }

bool CHorizontalListContainer::HandleCommand(BrowserAction action) {
  Settle();
  switch (action) {
    case BrowserAction::Left:
    case BrowserAction::Up:
    case BrowserAction::Right:
    case BrowserAction::Down:
      return StepFocus(DirectionOf(action));
    case BrowserAction::Home:
    case BrowserAction::End:
      return FocusEndOfOrder(Orientation::Horizontal, DirectionOf(action), GetSpacing());
    default:
      return false;
  }
}

void CHorizontalListContainer::OnCommand(ContainerEvent event) {
  switch (event) {
    case ContainerEvent::NavLeft:
    case ContainerEvent::NavRight:
      // The result is dropped, so a step that fails here goes to the parent only where StepFocus
      // itself passes it up.
      HandleCommand(*ActionOfNavigationEvent(event));
      return;
    case ContainerEvent::Focus:
      return RecordFocusInChain(GetView());
    default:
      PassUp(event);
  }
}

bool CHorizontalListContainer::StepFocus(Edge towards) {
  View* target = FindFocusableBesideFocus(GetView(), towards);
  // At the start, the parent gets the step as NavLeft; at the other end the focus just stays where
  // it is.
  if (!target && stop_at_ends_) {
    if (towards == Edge::Start) PassUp(ContainerEvent::NavLeft);
    return false;
  }
  // Wraps round: a step towards the start goes on from the last child backwards, any other from
  // the first child forwards.
  if (!target)
    target = FindFocusable(towards == Edge::Start ? content_.GetLastChild() : content_.GetFirstChild(), towards);
  if (!target) return false;

  // The target is still used after the focus has changed, so it is held until the end.
  const KeepAlive alive(target);
  Reveal(*target, Orientation::Horizontal, GetSpacing());
  GetApp().FocusView(target);
  if (activate_on_focus_) target->OnKey(BrowserAction::Enter);
  return true;
}

}  // namespace ovi
