#include "gui/controls/container_focus.h"

#include "gui/framework/gui_app.h"
#include "gui/framework/item_control.h"

namespace ovi {

void RecordFocus(View& container) {
  GuiApp& app = container.GetApp();
  container.SetFocusChild(app.GetFocusedItemView());
  app.SetFocusedItemView(&container);
  container.SendCommandToControlAncestor(ContainerEvent::Focus);
}

void RecordFocusInChain(View& container) {
  RecordFocus(container);
  container.UpdateFocusChain();
}

View* FindFocusable(View* start, Edge towards) {
  return towards == Edge::Start ? View::FindPrevFocusable(start) : View::FindNextFocusable(start);
}

View* FindFocusableBesideFocus(const View& container, Edge towards) {
  const View* child = container.GetFocusChild();
  if (!child) return nullptr;
  return FindFocusable(towards == Edge::Start ? child->GetPrevSibling() : child->GetNextSibling(), towards);
}

View* FindFocusableAfterWrap(const View& container, Edge towards) {
  const View* child = container.GetFocusChild();
  const View* parent = child ? child->GetParent() : nullptr;
  if (!parent) return nullptr;
  return FindFocusable(towards == Edge::Start ? parent->GetLastChild() : parent->GetFirstChild(), towards);
}

bool MoveFocus(const View& container, Edge towards, bool wrap) {
  View* target = FindFocusableBesideFocus(container, towards);
  if (!target && wrap) target = FindFocusableAfterWrap(container, towards);
  FocusGroup& group = container.GetApp().GetFocusGroup();
  if (!target || target == group.GetFocusedView()) return false;
  group.SetFocus(target);
  return true;
}

Edge DirectionOf(ContainerEvent event) {
  return DirectionOf(ActionOfNavigationEvent(event).value_or(BrowserAction::None));
}

Edge DirectionOf(BrowserAction action) {
  using enum BrowserAction;
  return action == Left || action == Up || action == PageUp || action == Home ? Edge::Start : Edge::End;
}

void RelinkInParent(View& view) {
  View* parent = view.GetParent();
  if (!parent || !parent->GetLayout()) return;
  parent->RelinkChildren();
  view.SendCommandToControlAncestor(ContainerEvent::Relink);
}

}  // namespace ovi
