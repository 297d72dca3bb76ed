#pragma once

#include "gui/controls/layered_control.h"

namespace ovi {

// A picture or a plain area of colour. Its hovered picture, if it has one, is laid over the normal one.
class ImageControl : public LayeredControl {
 public:
  static constexpr ClassTag kClassTag{u"ImageControl"};

  explicit ImageControl(View& view);

  void UpdateVisualState() override;
};

}  // namespace ovi
