#pragma once

#include "textui/application/host.h"
#include "textui/control_base.h"

namespace ovi::text {

// The row of tabs.
class TextStrip final : public ControlBase {
 public:
  explicit TextStrip(Browser& browser) : browser_(browser) {}

  Status Draw() override;
  Status HandleAction(ActionObject& action) override;

 private:
  Browser& browser_;
};

// The page itself, or its ancestor that has no parent.
PageIndex TopLevelPageOf(PageIndex page);

}  // namespace ovi::text
