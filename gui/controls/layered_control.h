#pragma once

#include "gui/controls/responsive_control.h"

namespace ovi {

// A control made of two pictures of its own size, one over the other.
class LayeredControl : public ResponsiveControl {
 public:
  View& GetContentView() override { return lower_; }
  void ApplyProperty(const PropertyRecord& record) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  explicit LayeredControl(View& view);

  void OnPropertiesApplied() override;

  View& lower_;
  View& upper_;

 private:
  HorizontalAlignment picture_alignment_ = HorizontalAlignment::Center;
};

}  // namespace ovi
