#pragma once

#include "gui/controls/image_control.h"

namespace ovi {

class LabelControl;

// A picture with a text on it, centred unless the page gives a place. Live read-outs are shown this way.
class TitledImageControl final : public ImageControl {
 public:
  static constexpr ClassTag kClassTag{u"TitledImageControl"};

  explicit TitledImageControl(View& view);

  const LabelControl& GetTitle() const { return title_; }
  // Takes a text as it is, whatever the value type. Anything else empties the title.
  void SetValue(ItemValue value) override;

 private:
  static constexpr int kUnset = -1;

  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  LabelControl& title_;
  Position title_position_{kUnset, kUnset};
};

}  // namespace ovi
