// How the pointer and the focus find a view, and how events reach its control.
#include "gui/framework/control.h"
#include "gui/framework/view.h"

namespace ovi {
namespace {

using ViewLink = View* (View::*)() const;

View* FindFocusable(View* start, ViewLink next_sibling, ViewLink first_child) {
  for (View* view = start; view; view = (view->*next_sibling)()) {
    if (!view->GetVisible()) continue;
    if (view->GetControl() && view->GetFocusable() && view->GetEnabled()) return view;
    if (View* found = FindFocusable(view->GetFocusChild(), next_sibling, first_child)) return found;
    if (View* found = FindFocusable((view->*first_child)(), next_sibling, first_child)) return found;
  }
  return nullptr;
}

}  // namespace

View* View::HitTest(int x, int y, HitMode mode) {
  if (!visible_) return nullptr;
  const bool inside = ContainsPoint(x, y);
  if (inside || !window_root_) {
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot compile std::views::reverse over libstdc++ 12.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
      View* found = (*child)->HitTest(x, y, mode);
      if (found && (mode == HitMode::AnyView || found->accepts_pointer_)) return found;
    }
  }
  return inside ? this : nullptr;
}

View* View::FindNextFocusable(View* start) { return FindFocusable(start, &View::GetNextSibling, &View::GetFirstChild); }

View* View::FindPrevFocusable(View* start) { return FindFocusable(start, &View::GetPrevSibling, &View::GetLastChild); }

// Only ever downwards, so that following the chain comes to an end.
void View::SetFocusChild(View* child) { focus_child_ = child && child->IsDescendantOf(*this) ? child : nullptr; }

View* View::GetDeepestFocusChild() const {
  View* view = focus_child_.get();
  while (view && view->focus_child_) view = view->focus_child_.get();
  return view;
}

void View::UpdateFocusChain() {
  if (!focus_scope_) return;
  if (focused_descendant_) focused_descendant_->SetHasFocus(false);
  focused_descendant_ = GetDeepestFocusChild();
  if (focused_descendant_) focused_descendant_->SetHasFocus(true);
}

void View::SetHasFocus(bool has_focus) {
  has_focus_ = has_focus;
  if (control_) control_->QueryContentState();
}

template <typename Answer, typename... Parameters, typename... Arguments>
Answer View::Deliver(Answer (Control::*handler)(Parameters...), const Arguments&... arguments) {
  if (!control_) return Answer();
  const KeepAlive alive(this);
  return (control_.get()->*handler)(arguments...);
}

void View::DeliverOrClimb(PointerHandler handler, const PointerInfo& pointer) {
  if (View* receiver = control_ ? this : FindControlAncestor()) receiver->Deliver(handler, pointer);
}

void View::OnLeftDown(const PointerInfo& pointer) { DeliverOrClimb(&Control::OnLeftDown, pointer); }

void View::OnLeftUp(const PointerInfo& pointer) { DeliverOrClimb(&Control::OnLeftUp, pointer); }

void View::OnReleaseElsewhere(const PointerInfo& pointer) { DeliverOrClimb(&Control::OnReleaseElsewhere, pointer); }

void View::OnHover(const PointerInfo& pointer) { DeliverOrClimb(&Control::OnPointerEnter, pointer); }

void View::OnLeave(const PointerInfo& pointer) { DeliverOrClimb(&Control::OnPointerLeave, pointer); }

void View::OnClick(const PointerInfo& pointer) { Deliver(&Control::OnClick, pointer); }

void View::OnThirdButton(const PointerInfo& pointer) { Deliver(&Control::OnThirdButton, pointer); }

void View::OnDrag(const PointerInfo& pointer) { Deliver(&Control::OnDrag, pointer); }

bool View::OnKey(BrowserAction action) { return Deliver(&Control::HandleCommand, action); }

void View::OnFocus() { Deliver(&Control::OnFocus); }

void View::OnBlur() { Deliver(&Control::OnBlur); }

void View::OnTimer() { Deliver(&Control::OnTimer); }

void View::OnCommand(ContainerEvent event) { Deliver(&Control::OnCommand, event); }

void View::SendCommandToControlAncestor(ContainerEvent event) {
  if (View* ancestor = FindControlAncestor()) ancestor->OnCommand(event);
}

void View::BroadcastCommand(ContainerEvent event) {
  const Ref<View> self = this;
  OnCommand(event);
  // A copy, since the receivers may change the list.
  for (const Ref<View>& child : std::vector(children_)) child->BroadcastCommand(event);
}

}  // namespace ovi
