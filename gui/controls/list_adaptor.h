#pragma once

#include "gui/framework/geometry.h"
#include "gui/framework/layout.h"

namespace ovi {

// Stacks the visible children one after another, in the order in which they were added. The other coordinate is left
// alone, and so are the children that keep their own position.
class ListAdaptor final : public Layout {
 public:
  explicit ListAdaptor(Orientation orientation) : orientation_(orientation) {}

  // These take effect at the view's next Relayout.
  void SetOrientation(Orientation orientation) { orientation_ = orientation; }
  void SetLeadingGap(int gap) { leading_gap_ = gap; }
  void SetSpacing(int spacing) { spacing_ = spacing; }

  void Arrange(View& view) override;
  bool FollowsOwnSize() const override { return false; }

 private:
  Orientation orientation_;
  int leading_gap_ = 0;
  int spacing_ = 0;
};

}  // namespace ovi
