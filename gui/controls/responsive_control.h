#pragma once

#include "gui/framework/item_control.h"

namespace ovi {

// An item control whose look follows its state, the focus and the pointer. A class says how in UpdateVisualState.
class ResponsiveControl : public ItemControl {
 public:
  using ItemControl::ItemControl;

  void SetState(ControlState state) override { SetStateAndRedraw(state); }
  void OnFocus() override { OnFocusAndRedraw(); }
  void OnBlur() override { OnBlurAndRedraw(); }
  void OnPointerEnter(const PointerInfo& pointer) override;
  void OnPointerLeave(const PointerInfo& pointer) override;

 protected:
  // The pointer has entered or left the active control, whose look is up to date.
  virtual void OnHoverChanged(bool /*entered*/, const PointerInfo&) {}
  // Two things that a class may do there.
  void PassHoverToParent(bool entered, const PointerInfo& pointer);
  void ReportHover(bool entered);

  // A look without a background colour keeps the one shown; only the normal look takes it away.
  void ShowBackgroundColor(Look look);
};

}  // namespace ovi
