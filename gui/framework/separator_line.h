#pragma once

#include "gui/framework/control.h"

namespace ovi {

// A straight line through its view, in the view's colour.
class SeparatorLine final : public Control {
 public:
  // All but the hairline are as thick as the view.
  enum class Style : uint8_t {
    Hairline,  // along the bottom or right edge
    Solid,
    GlowFromRight,
    GlowFromLeft,
    GlowFromCenter,
  };

  explicit SeparatorLine(View& view, Style style = Style::Solid, Orientation orientation = Orientation::Horizontal);

  void Paint(PaintTarget& target) override;

 private:
  std::optional<kit::RadialGradient> GetGlow() const;

  Style style_;
  Orientation orientation_;
};

}  // namespace ovi
