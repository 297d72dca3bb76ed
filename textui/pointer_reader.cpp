#include "textui/pointer_reader.h"

#include <utility>

namespace ovi {

using efi::PointerButton;

PointerReader::PointerReader(efi::CursorPointerProtocol& pointer, HitTest bridge_hit_test)
    : pointer_(pointer),
      bridge_hit_test_(std::move(bridge_hit_test)),
      last_(ReadPosition()),
      last_buttons_(ReadButtons()) {}

PointerState PointerReader::ReadPosition() {
  PointerState state;
  int32_t z = 0;
  // A pointer without news leaves the state as it was, which reads as no movement.
  (void)pointer_.Poll(&pointer_);
  (void)pointer_.GetPosition(&pointer_, &state.x, &state.y, &z);
  return state;
}

PointerButton PointerReader::ReadButtons() {
  PointerButton buttons = PointerButton::None;
  // As above: no news reads as no button.
  (void)pointer_.GetButtons(&pointer_, &buttons);
  return buttons;
}

Result<PointerState> PointerReader::PointerGetState() {
  PointerState state = ReadPosition();
  const bool bridged = bridge_hit_test_ && bridge_hit_test_(state.x, state.y);
  const PointerButton buttons = bridged ? PointerButton::None : ReadButtons();
  if (!bridged && state.x == last_.x && state.y == last_.y && buttons == last_buttons_) return Status::NotReady;

  state.left = buttons == PointerButton::Left;
  state.right = buttons == PointerButton::Right;
  state.third = buttons == PointerButton::Third;
  state.scroll_up = buttons == PointerButton::WheelUp;
  state.scroll_down = buttons == PointerButton::WheelDown;
  last_ = state;
  last_buttons_ = buttons;
  return state;
}

}  // namespace ovi
