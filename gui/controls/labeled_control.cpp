#include "gui/controls/labeled_control.h"

#include <algorithm>

#include "gui/controls/label_parts.h"

namespace ovi {

LabeledControl::LabeledControl(View& view)
    : ResponsiveControl(view), label_(AddLabel(GetInnerView(), kDefaultTextSize, ItemStyle::kDefaultTextColor)) {}

const std::u16string& LabeledControl::GetShownText() const { return label_.GetText(); }

View& LabeledControl::GetContentView() { return label_.GetView(); }

void LabeledControl::UpdateVisualState() {
  ItemControl::UpdateVisualState();
  ShowTextColor(label_, GetStyle().text_color[GetLook()]);
  ShowBackgroundColor(GetLook());
}

void LabeledControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  label_.GetView().SetWidth(GetInnerView().GetWidth() - label_.GetView().GetX());
}

void LabeledControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  label_.GetView().SetHeight(GetInnerView().GetHeight());
}

void LabeledControl::ApplyProperty(const PropertyRecord& record) {
  switch (record.id()) {
    case Property::AutoWidth:
      fits_width_ = record.AsBool();
      break;
    case Property::AutoHeight:
      fits_height_ = record.AsBool();
      break;
    case Property::AutoSize:
      fits_width_ = fits_height_ = record.AsBool();
      break;
    case Property::MinimumHeight:
      minimum_height_ = record.AsInt();
      break;
    default:
      ApplyLabelProperty(label_, record);
  }
}

void LabeledControl::OnPropertiesApplied() {
  StopFollowingChildren(GetView());
  ApplyFont(label_, GetStyle());
  // The margins may have come after the size.
  OnWidthChanged();
  OnHeightChanged();
}

void LabeledControl::FitToShownText() {
  View& view = GetView();
  const bool empty = label_.GetText().empty();
  if (fits_width_) {
    const int width = label_.GetView().GetX() + label_.MeasureWidth() + 2 * GetHorizontalMargin();
    if (empty || width != view.GetWidth()) view.SetWidth(empty ? 0 : width);
  }
  if (fits_height_) {
    const int height = std::max(label_.MeasureHeight() + 2 * GetVerticalMargin(), minimum_height_);
    if (empty || height != view.GetHeight()) view.SetHeight(empty ? 0 : height);
  }
}

}  // namespace ovi
