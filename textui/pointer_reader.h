#pragma once

#include <cstdint>
#include <functional>

#include "platform/board/cursor_pointer.h"
#include "platform/status.h"

namespace ovi {

struct PointerState {
  int32_t x = 0;
  int32_t y = 0;
  bool left = false;
  bool right = false;
  bool third = false;
  bool scroll_up = false;
  bool scroll_down = false;
};

// Polls the board's pointer for the graphical interface.
class PointerReader {
 public:
  // Tells whether a point lies on a component that reads the pointer's buttons itself.
  using HitTest = std::function<bool(int32_t x, int32_t y)>;

  // Takes the pointer's present state as the one that changes are counted from.
  explicit PointerReader(efi::CursorPointerProtocol& pointer, HitTest bridge_hit_test = {});

  // NotReady when nothing has changed.
  Result<PointerState> PointerGetState();

  efi::CursorPointerProtocol& protocol() const { return pointer_; }

 private:
  PointerState ReadPosition();
  efi::PointerButton ReadButtons();

  efi::CursorPointerProtocol& pointer_;
  HitTest bridge_hit_test_;
  PointerState last_;
  efi::PointerButton last_buttons_;
};

}  // namespace ovi
