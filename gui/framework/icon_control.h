#pragma once

#include "gui/framework/control.h"

namespace ovi {

// A small square picture: the pointer's cursor. It starts as the arrow.
class IconControl final : public Control {
 public:
  static constexpr int kSize = 32;

  explicit IconControl(View& view);
};

}  // namespace ovi
