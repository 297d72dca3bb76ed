#pragma once

#include <string>
#include <string_view>

#include "gui/controls/responsive_control.h"

namespace ovi {

class LabelControl;

// A control whose face is one label. The label fills the inner view; in a direction for which the page asks for an
// automatic size, the control takes the size of the text instead.
class LabeledControl : public ResponsiveControl {
 public:
  const std::u16string& GetShownText() const;

  View& GetContentView() override;
  void UpdateVisualState() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  explicit LabeledControl(View& view);

  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  // An empty text takes no room at all.
  void FitToShownText();

  LabelControl& label_;
  bool fits_width_ = false;
  bool fits_height_ = false;

 private:
  int minimum_height_ = 0;
};

}  // namespace ovi
