#include "gui/controls/layered_control.h"

#include "gui/controls/picture_area.h"

namespace ovi {

LayeredControl::LayeredControl(View& view)
    : ResponsiveControl(view), lower_(GetInnerView().CreateChild()), upper_(GetInnerView().CreateChild()) {}

void LayeredControl::ApplyProperty(const PropertyRecord& record) {
  if (record.id() == Property::PictureAlignment) picture_alignment_ = record.As<HorizontalAlignment>();
}

void LayeredControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  const View& inner = GetInnerView();
  const bool has_picture = GetStyle().image[Look::Normal].IsSet();
  const kit::IntRect area = has_picture ? PictureArea(inner, picture_alignment_)
                                        : kit::IntRect::FromSize(inner.GetWidth(), inner.GetHeight());
  for (View* layer : {&lower_, &upper_}) {
    layer->SetX(area.left);
    layer->SetWidth(area.right - area.left);
  }
}

void LayeredControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  for (View* layer : {&lower_, &upper_}) layer->SetHeight(GetInnerView().GetHeight());
}

void LayeredControl::OnPropertiesApplied() {
  // The margins may have come after the size.
  OnHeightChanged();
  OnWidthChanged();
  UpdateVisualState();
}

}  // namespace ovi
