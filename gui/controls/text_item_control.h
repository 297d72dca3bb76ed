#pragma once

#include "gui/controls/labeled_control.h"

namespace ovi {

// A prompt, a title or a value that is only shown. It reports TextClicked.
class TextItemControl : public LabeledControl {
 public:
  static constexpr ClassTag kClassTag{u"TextItemControl"};

  explicit TextItemControl(View& view);

  // A value that gives no text leaves the one shown.
  void SetValue(ItemValue value) override;
  void OnClick(const PointerInfo& pointer) override;
};

}  // namespace ovi
