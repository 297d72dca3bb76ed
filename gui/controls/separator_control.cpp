#include "gui/controls/separator_control.h"

#include "gui/framework/separator_line.h"

namespace ovi {
namespace {

constexpr int kThickness = 2;

}  // namespace

SeparatorControl::SeparatorControl(View& view)
    : ItemControl(view), line_(GetInnerView().Add<SeparatorLine>().GetView()) {
  SetOwner(kClassTag);
  GetStyle().text_color[Look::Normal] = kit::kWhite;
  line_.SetHeight(kThickness);
}

void SeparatorControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  line_.SetWidth(GetInnerView().GetWidth());
}

void SeparatorControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  line_.SetY(GetInnerView().GetHeight() / 2);
}

void SeparatorControl::OnPropertiesApplied() {
  line_.SetColor(GetStyle().text_color[Look::Normal]);
  OnWidthChanged();
  OnHeightChanged();
}

}  // namespace ovi
