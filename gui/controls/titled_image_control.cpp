#include "gui/controls/titled_image_control.h"

#include "gui/controls/label_parts.h"
#include "gui/controls/value_text.h"

namespace ovi {
namespace {

constexpr int kTitleTextSize = 9;
// The title is centred on what this leaves of the width.
constexpr int kRightEdge = 3;

}  // namespace

TitledImageControl::TitledImageControl(View& view)
    : ImageControl(view), title_(AddLabel(GetInnerView(), kTitleTextSize, kit::kWhite)) {
  SetOwner(kClassTag);
}

void TitledImageControl::ApplyProperty(const PropertyRecord& record) {
  ImageControl::ApplyProperty(record);
  if (record.id() == Property::TitleX) title_position_.x = record.AsInt();
  if (record.id() == Property::TitleY) title_position_.y = record.AsInt();
  if (record.id() == Property::TextColor) title_.GetView().SetColor(record.AsColor());
  if (record.id() == Property::BackgroundColor) title_.GetView().SetBackgroundColor(record.AsColor());
}

void TitledImageControl::OnPropertiesApplied() {
  ImageControl::OnPropertiesApplied();
  ApplyFont(title_, GetStyle());
}

void TitledImageControl::SetValue(ItemValue value) {
  ItemControl::SetValue(std::move(value));
  title_.SetText(FormatItemValue(GetValue(), ValueTypeCode::Text).value_or(u""));
  FitToText(title_);
  // The title lies on the picture, which a wide screen may have narrowed and moved to the middle.
  const Position picture = lower_.GetPosition();
  if (title_position_ == Position{kUnset, kUnset}) {
    CenterOn(title_.GetView(), {picture.x + (lower_.GetWidth() - kRightEdge) / 2, picture.y + lower_.GetHeight() / 2});
  } else {
    title_.GetView().SetPosition({picture.x + title_position_.x, picture.y + title_position_.y});
  }
}

}  // namespace ovi
