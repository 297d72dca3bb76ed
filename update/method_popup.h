#pragma once

#include "update/step_popup.h"

namespace ovi {

// Asks whether the new firmware is to come from a drive or from the Internet.
class FlashMethodPopup final : public StepPopup {
 public:
  explicit FlashMethodPopup(SetupRun& run) : StepPopup(run) {}

  void Open();
};

}  // namespace ovi
