#pragma once

#include <functional>

#include "gui/controls/button_control.h"

namespace ovi {

// The ids of a picture in the three looks that a small button has.
struct ButtonImages {
  uint16_t normal;
  uint16_t focused;
  uint16_t hovered;
};

// A button within another control. It serves only the pointer: the focus and the keys stay with its owner.
class PartButton final : public ButtonControl {
 public:
  PartButton(View& view, const ButtonImages& images, std::function<void()> on_press);

  // A page's pictures in place of the built-in ones, when it gave any.
  void ReplaceImages(const ByLook<ImageSlot>& images);
  // Shows the focused picture while the owner has the focus.
  void SetOwnerFocused(bool focused);

  void SetState(ControlState state) override;
};

}  // namespace ovi
