#pragma once

#include "gui/framework/item_control.h"

namespace ovi {

// A horizontal line across the middle of its item, white unless the page gives a text colour.
class SeparatorControl final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"SeparatorControl"};

  explicit SeparatorControl(View& view);

  View& GetContentView() override { return line_; }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void OnPropertiesApplied() override;

  View& line_;
};

}  // namespace ovi
