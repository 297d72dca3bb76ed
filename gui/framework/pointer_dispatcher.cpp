#include "gui/framework/pointer_dispatcher.h"

#include <cstdlib>

#include "gui/framework/gui_app.h"
#include "resources/images/cursors.h"
#include "textui/pointer_reader.h"

namespace ovi {
namespace {

// How far from the press a release may lie and still be a click.
constexpr int kClickTolerance = 20;

PointerInfo RelativeTo(const View* view, Position position, View* hit) {
  if (!view) return {position.x, position.y, hit};
  return {position.x - view->GetAbsX(), position.y - view->GetAbsY(), hit};
}

bool IsClick(std::optional<Position> press, Position release) {
  return press && std::abs(release.x - press->x) <= kClickTolerance &&
         std::abs(release.y - press->y) <= kClickTolerance;
}

}  // namespace

PointerDispatcher::PointerDispatcher(View& root, FocusGroup& focus_group) : root_(root), focus_group_(focus_group) {}

PointerDispatcher::~PointerDispatcher() = default;

void PointerDispatcher::Dispatch(const PointerState& state) {
  position_ = {state.x, state.y};
  const Button now = state.left    ? Button::Left
                     : state.right ? Button::Right
                     : state.third ? Button::Third
                                   : Button::None;
  // Before any handler runs: a click may open a modal loop, which must find the button released.
  const Button before = std::exchange(held_, now);
  if (suspended_) return;

  if (before == Button::Left && now != Button::Left) OnLeftUp(position_);
  if (now == Button::Third) {
    OnThirdButton();
  } else if (now == Button::Left && before != Button::Left) {
    OnLeftDown();
  } else {
    OnMove();
  }
}

void PointerDispatcher::ForgetHover() { hovered_ = nullptr; }

void PointerDispatcher::CancelPress() {
  press_point_.reset();
  OnLeftUp({});
}

View* PointerDispatcher::HitTest(Position position) const {
  return root_.HitTest(position.x, position.y, View::HitMode::AcceptingPointer);
}

void PointerDispatcher::OnMove() {
  press_point_.reset();
  View* hit = HitTest(position_);
  const KeepAlive alive(hit);
  if (!hovered_) {
    // The control that asked for the hand may have died under it.
    root_.GetApp().GetCursorView().SetImageById(ImageId::CursorArrow);
  } else if (hovered_ != hit) {
    View* left = std::exchange(hovered_, nullptr).get();
    left->OnLeave(RelativeTo(left, position_, left));
  }
  if (pressed_) {
    pressed_->OnDrag(RelativeTo(pressed_.get(), position_, hit));
  } else if (hit) {
    hovered_ = hit;
    hit->OnHover(RelativeTo(hit, position_, hit));
  }
  captures_.ForEach([this](PointerCapture& capture) { capture.OnPointerMove(position_); });
}

void PointerDispatcher::OnLeftDown() {
  View* hit = HitTest(position_);
  if (!hit) return;
  const KeepAlive alive(hit);
  pressed_ = hit;
  press_point_ = position_;
  hit->OnLeftDown(RelativeTo(hit, position_, hit));
}

void PointerDispatcher::OnLeftUp(Position position) {
  const bool click = IsClick(std::exchange(press_point_, std::nullopt), position);
  View* pressed = std::exchange(pressed_, nullptr).get();
  if (!pressed) return captures_.Clear();

  View* hit = HitTest(position);
  const KeepAlive pressed_alive(pressed);
  const KeepAlive hit_alive(hit);
  View* focused = focus_group_.GetFocusedView();
  const bool focus_elsewhere = focused && focused != pressed;
  if (focus_elsewhere) focused->OnReleaseElsewhere(RelativeTo(hit, position, hit));
  const PointerInfo pointer = RelativeTo(pressed, position, hit);
  pressed->OnLeftUp(pointer);
  captures_.Clear();
  if (!click) return;
  if (focus_elsewhere) focus_group_.SetFocus(pressed);
  pressed->OnClick(pointer);
}

void PointerDispatcher::OnThirdButton() {
  if (View* hit = HitTest(position_)) hit->OnThirdButton(RelativeTo(hit, position_, hit));
}

}  // namespace ovi
