#pragma once

#include "gui/controls/responsive_control.h"
#include "gui/framework/timer.h"

namespace ovi {

class LabelControl;
class PartButton;

// The date, the weekday and the time of the firmware's clock, with a small button. A press on either commits without a
// value.
class ClockControl final : public ResponsiveControl {
 public:
  static constexpr ClassTag kClassTag{u"ClockControl"};

  explicit ClockControl(View& view);

  View& GetContentView() override;
  void SetState(ControlState state) override;
  void Press() override { NotifyIfFocusable(ItemEvent::Commit); }
  void UpdateVisualState() override;
  bool HandleCommand(BrowserAction action) override { return ActivateOnEnter(action); }
  void OnClick(const PointerInfo&) override { ClickUnlessInactive(); }

 private:
  void OnPropertiesApplied() override;
  void OnHoverChanged(bool entered, const PointerInfo& pointer) override { PassHoverToParent(entered, pointer); }

  void ShowTime();

  LabelControl& date_;
  LabelControl& time_;
  LabelControl& weekday_;
  PartButton& button_;
  Timer timer_;
};

}  // namespace ovi
