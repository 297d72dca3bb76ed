#include "gui/framework/control.h"

namespace ovi {
namespace {

void PassToParent(const View& view, void (View::*event)(const PointerInfo&), const PointerInfo& pointer) {
  if (View* parent = view.GetParent()) (parent->*event)(pointer);
}

}  // namespace

Control::Control(View& view) : view_(view) { view.control_.reset(this); }

void Control::OnLeftDown(const PointerInfo& pointer) { PassToParent(view_, &View::OnLeftDown, pointer); }

void Control::OnLeftUp(const PointerInfo& pointer) { PassToParent(view_, &View::OnLeftUp, pointer); }

void Control::OnReleaseElsewhere(const PointerInfo& pointer) {
  PassToParent(view_, &View::OnReleaseElsewhere, pointer);
}

void Control::OnClick(const PointerInfo& pointer) { PassToParent(view_, &View::OnClick, pointer); }

void Control::OnThirdButton(const PointerInfo& pointer) { PassToParent(view_, &View::OnThirdButton, pointer); }

void Control::OnPointerEnter(const PointerInfo& pointer) { PassToParent(view_, &View::OnHover, pointer); }

void Control::OnPointerLeave(const PointerInfo& pointer) { PassToParent(view_, &View::OnLeave, pointer); }

}  // namespace ovi
