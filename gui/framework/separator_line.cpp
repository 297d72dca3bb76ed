#include "gui/framework/separator_line.h"

#include "gui/kit/canvas.h"

namespace ovi {

SeparatorLine::SeparatorLine(View& view, Style style, Orientation orientation)
    : Control(view), style_(style), orientation_(orientation) {
  view.SetPaintsContent(true);
}

void SeparatorLine::Paint(PaintTarget& target) {
  const View& view = GetView();
  kit::IntRect line = kit::IntRect::FromSize(view.GetWidth(), view.GetHeight());
  if (style_ == Style::Hairline) {
    if (orientation_ == Orientation::Horizontal) {
      line.top = line.bottom - 1;
    } else {
      line.left = line.right - 1;
    }
  }
  target.GetCanvas().DrawRect(kit::ToRect(line), {.color = view.GetColor(), .gradient = GetGlow()});
}

std::optional<kit::RadialGradient> SeparatorLine::GetGlow() const {
  const int width = GetView().GetWidth();
  const int middle = GetView().GetHeight() / 2;  // a whole pixel, as the centres across are
  const kit::Color color = GetView().GetColor();
  const auto glow = [&](int center_x, int radius, kit::Color outer) -> std::optional<kit::RadialGradient> {
    if (radius <= 0) return std::nullopt;
    const kit::Point center{static_cast<float>(center_x), static_cast<float>(middle)};
    return kit::RadialGradient{center, static_cast<float>(radius), color, outer};
  };
  switch (style_) {
    case Style::GlowFromRight:
      return glow(width, width, kit::kTransparent);
    case Style::GlowFromLeft:
      return glow(0, width, kit::WithAlpha(color, 0));
    case Style::GlowFromCenter:
      return glow(width / 2, width / 2, kit::kTransparent);
    default:
      return std::nullopt;
  }
}

}  // namespace ovi
