#pragma once

#include "gui/controls/control_host.h"
#include "gui/frontend/run/run_component.h"

namespace ovi {

// What the controls of a run ask of it.
class SetupControlHost final : public RunComponent, public ControlHost {
 public:
  using RunComponent::RunComponent;

  void ShowRangeError(ItemControl& field) override;
  void SetStepDirection(StepDirection direction) override { step_direction_ = direction; }

  StepDirection step_direction() const { return step_direction_; }

 private:
  StepDirection step_direction_ = StepDirection::None;
};

}  // namespace ovi
