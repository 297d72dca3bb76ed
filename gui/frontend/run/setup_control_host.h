#pragma once

#include "gui/controls/console_bridge.h"
#include "gui/frontend/run/run_component.h"

namespace ovi {

// What the controls of a run ask of it.
class SetupControlHost final : public RunComponent, public ControlHost {
 public:
  explicit SetupControlHost(SetupRun& run);

  void ShowRangeError(ItemControl& field) override;
  void SetStepDirection(StepDirection direction) override { step_direction_ = direction; }
  InputPanel* GetInputPanel() override { return &bridge_; }

  StepDirection step_direction() const { return step_direction_; }
  ConsoleBridge& bridge() { return bridge_; }

 private:
  ConsoleBridge bridge_;
  StepDirection step_direction_ = StepDirection::None;
};

}  // namespace ovi
