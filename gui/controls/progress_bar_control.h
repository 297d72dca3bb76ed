#pragma once

#include "gui/framework/item_control.h"

namespace ovi {

// An orange bar as long as its value's share of a maximum, in whole percent, in a frame of the page's background
// colour (white when the page gives none).
class ProgressBarControl final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"ProgressBarControl"};

  explicit ProgressBarControl(View& view);

  // 0 stands for 100, which is also what a new bar has.
  void SetMaximum(uint32_t maximum);
  const View& GetBar() const { return bar_; }

  View& GetContentView() override { return GetView(); }
  void SetValue(ItemValue value) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void OnPropertiesApplied() override;

  void SizeBar();

  View& bar_;
  uint32_t count_ = 0;
  uint32_t maximum_ = 0;
};

}  // namespace ovi
