#include "gui/controls/layered_control.h"

namespace ovi {

LayeredControl::LayeredControl(View& view)
    : ResponsiveControl(view), lower_(GetInnerView().CreateChild()), upper_(GetInnerView().CreateChild()) {}

void LayeredControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  for (View* layer : {&lower_, &upper_}) layer->SetWidth(GetInnerView().GetWidth());
}

void LayeredControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  for (View* layer : {&lower_, &upper_}) layer->SetHeight(GetInnerView().GetHeight());
}

void LayeredControl::OnPropertiesApplied() {
  // The margins may have come after the size.
  OnWidthChanged();
  OnHeightChanged();
  UpdateVisualState();
}

}  // namespace ovi
