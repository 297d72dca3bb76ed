#pragma once

#include "gui/controls/layered_control.h"

namespace ovi {

// A button that is only a picture, with an on and an off variant. A press commits without a value, and it is the page
// that switches the variant. The four image properties name the variants: Image is off and HoveredImage is on; under
// the pointer these are FocusedImage and HoveredFocusedImage.
class ImageButtonControl final : public LayeredControl {
 public:
  static constexpr ClassTag kClassTag{u"ImageButtonControl"};

  explicit ImageButtonControl(View& view);

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void Press() override;
  void UpdateVisualState() override;
  bool HandleCommand(BrowserAction action) override { return ActivateOnEnter(action); }
  void OnClick(const PointerInfo&) override { ClickUnlessInactive(); }

 private:
  ImageSlot GetPicture(Look property) const;

  bool on_ = false;
};

}  // namespace ovi
