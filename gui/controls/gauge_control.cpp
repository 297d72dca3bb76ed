#include "gui/controls/gauge_control.h"

#include <algorithm>

#include "base/format.h"
#include "gui/controls/image_properties.h"
#include "gui/controls/label_parts.h"
#include "gui/controls/value_text.h"
#include "gui/framework/font_table.h"
#include "gui/kit/canvas.h"

namespace ovi {
namespace {

constexpr ImageProperties kFace{Property::FaceSource, Property::FaceFile, Property::FaceImage};
constexpr ImageProperties kNeedle{Property::NeedleSource, Property::NeedleFile, Property::NeedleImage};
constexpr ImageProperties kOverlay{Property::OverlaySource, Property::OverlayFile, Property::OverlayImage};

constexpr int kFullScale = 900;
constexpr int kFullTurn = 360;
// From twelve o'clock, where everything is drawn, to angle 0.
constexpr int kQuarterTurn = 90;
constexpr int kTickStep = 6;
constexpr int kMajorStep = 30;

constexpr kit::Color kInk = ItemStyle::kDefaultTextColor;

struct Tick {
  float width;
  float length;
  kit::Color color;
};
constexpr Tick kMajorTick{3, 8, 0xFFD06515};
constexpr Tick kMinorTick{2, 5, kInk};

// The share of the diameter at which the ticks begin.
constexpr float kTickRadius = 0.8f;
constexpr float kNumberDistance = 20;
constexpr int kNumberTextSize = 10;
constexpr int kLegendTextSize = 12;
constexpr float kLegendY = 80;
constexpr int kValueTextSize = 18;
constexpr int kValuePercent = 57;

}  // namespace

GaugeControl::GaugeControl(View& view)
    : ItemControl(view),
      needle_(GetInnerView().CreateChild()),
      overlay_(GetInnerView().CreateChild()),
      value_label_(AddLabel(GetInnerView(), kValueTextSize, kInk)) {
  SetOwner(kClassTag);
  value_label_.SetText(u"0");
  FitToText(value_label_);
}

void GaugeControl::ApplyProperty(const PropertyRecord& record) {
  kFace.Take(record, face_image_);
  kNeedle.Take(record, needle_image_);
  kOverlay.Take(record, overlay_image_);
  if (record.id() == Property::StartAngle) start_angle_ = record.AsInt();
  if (record.id() == Property::EndAngle) end_angle_ = record.AsInt();
}

void GaugeControl::OnPropertiesApplied() {
  GetView().ShowImage(face_image_);
  needle_.ShowImage(needle_image_);
  overlay_.ShowImage(overlay_image_);
  LayOut();
  GetView().Invalidate();
}

void GaugeControl::SetLegend(std::u16string legend) {
  legend_ = std::move(legend);
  GetView().Invalidate();
}

void GaugeControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  LayOut();
}

void GaugeControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  LayOut();
}

void GaugeControl::LayOut() {
  const int width = GetInnerView().GetWidth();
  const int height = GetInnerView().GetHeight();
  for (View* layer : {&needle_, &overlay_}) {
    layer->SetSize(width, height);
    layer->SetPivotX(width / 2);
    layer->SetPivotY(height / 2);
  }
  value_label_.GetView().SetPosition({width * kValuePercent / 100, height * kValuePercent / 100});
}

void GaugeControl::SetValue(ItemValue value) {
  ItemControl::SetValue(std::move(value));
  const ValueTypeCode type = GetValueType();
  uint64_t number = LoadNumericValue(GetValue(), type).value_or(0);
  // The needle rests against the ends of the scale.
  if (IsSignedType(type) && static_cast<int64_t>(number) < 0) number = 0;
  const auto reading = static_cast<int>(std::min<uint64_t>(number, kFullScale));
  const int rotation = (end_angle_ - start_angle_) * reading / kFullScale + start_angle_ + kQuarterTurn;
  needle_.SetRotation(rotation);
  overlay_.SetRotation(rotation);

  const auto* bounds = std::get_if<NumericBounds>(&GetQuestionInfo());
  const DisplayBase base = bounds && IsSignedType(type) ? bounds->base : DisplayBase::SignedDecimal;
  value_label_.SetText(FormatItemValue(GetValue(), type, base).value_or(u"0"));
  FitToText(value_label_);
}

void GaugeControl::Paint(PaintTarget& target) {
  kit::Canvas& canvas = target.GetCanvas();
  DrawScale(canvas);
  DrawCenteredText(canvas, legend_, kLegendTextSize, kLegendY);
}

void GaugeControl::DrawScale(kit::Canvas& canvas) const {
  const kit::Point center{static_cast<float>(GetView().GetWidth()) / 2, static_cast<float>(GetView().GetHeight()) / 2};
  const float top = center.y * (1 - kTickRadius);
  const int sweep = end_angle_ - start_angle_;
  for (int angle = 0; angle <= sweep; angle += kTickStep) {
    const kit::Canvas::Scope scope(canvas);
    canvas.Rotate(static_cast<float>(kQuarterTurn + start_angle_ + angle), center);
    const bool major = angle % kMajorStep == 0;
    const Tick& tick = major ? kMajorTick : kMinorTick;
    canvas.DrawLine({center.x, top}, {center.x, top + tick.length},
                    {.color = tick.color, .anti_alias = true, .stroke_width = tick.width});
    // Zero has no number, and neither has the end of a full circle, which lies in the same place.
    if (major && angle != 0 && !(angle == sweep && sweep == kFullTurn)) {
      DrawCenteredText(canvas, Format(u"%d", kFullScale * angle / sweep), kNumberTextSize, top + kNumberDistance);
    }
  }
}

void GaugeControl::DrawCenteredText(kit::Canvas& canvas, std::u16string_view text, int text_size, float y) const {
  canvas.DrawText(text, {static_cast<float>(GetView().GetWidth()) / 2, y},
                  {.color = kInk,
                   .typeface = GuiGetFontTable().Find(nullptr),
                   .text_size = static_cast<float>(text_size),
                   .text_align = kit::TextAlign::Center});
}

}  // namespace ovi
