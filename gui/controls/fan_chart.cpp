#include "gui/controls/fan_chart.h"

#include <algorithm>
#include <cstdlib>

#include "base/format.h"
#include "gui/controls/fan_chart_scale.h"
#include "gui/framework/framed_text.h"
#include "gui/framework/gui_app.h"
#include "gui/kit/canvas.h"
#include "gui/kit/path.h"

namespace ovi {
namespace {

using efi::FanCurve;
using enum FanCurve::Point;

constexpr kit::Color kFixedCurveColor = 0xFFF2B700;
constexpr kit::Color kSavedCurveColor = 0xFFCCCCCC;
constexpr kit::Color kLiveCurveColor = 0xFFFF0000;
constexpr kit::Color kGrayedPointColor = 0xFF5F6368;
constexpr uint8_t kAreaAlpha = 0x14;
constexpr uint8_t kHaloAlpha = 0x50;
constexpr float kLineWidth = 2;

// In reference pixels. Points push each other away when their boxes meet, which at this size is at their least spacing.
constexpr int kPointSize = 20;
constexpr float kRingShare = 0.7f;
constexpr float kCoreShare = 0.45f;

constexpr int kTipWidth = 140;
constexpr int kTipDrop = 32;
// What the tip needs between the pointer and the screen's edges.
constexpr Position kTipRoom{115, 57};

uint32_t Limited(int value, uint32_t maximum) { return std::clamp<int>(value, 0, static_cast<int>(maximum)); }

bool Crowd(uint32_t left_x, uint32_t right_x) {
  return ChartXToTemperature(right_x) <= ChartXToTemperature(left_x + kPointSize);
}

// The nearest place that a point may have before its neighbour, and after it.
uint32_t PlaceBefore(uint32_t x) {
  return TemperatureToChartX(std::max(ChartXToTemperature(x), FanCurve::kSpacing) - FanCurve::kSpacing);
}
uint32_t PlaceAfter(uint32_t x) { return TemperatureToChartX(ChartXToTemperature(x) + FanCurve::kSpacing); }

void PaintLine(kit::Canvas& canvas, std::span<const kit::Point> line, kit::Color color) {
  canvas.DrawPolyline(line, {.color = color, .anti_alias = true, .stroke_width = kLineWidth});
}

// The line starts in the plot's bottom left corner and ends on its right edge.
void PaintCurve(kit::Canvas& canvas, std::span<const kit::Point> line, kit::Color color) {
  kit::Path area;
  area.MoveTo({line.back().x, line.front().y});
  for (const kit::Point point : line) area.LineTo(point);
  canvas.DrawPath(area, {.color = kit::WithAlpha(color, kAreaAlpha)});
  PaintLine(canvas, line, color);
}

}  // namespace

FanChart::FanChart(View& view) : ItemControl(view) { SetOwner(kClassTag); }

void FanChart::ApplyProperty(const PropertyRecord& record) {
  switch (record.id()) {
    case Property::CurveTable:
      if (const auto table = ReadAt<efi::FanRecord>(record.AsBytes())) SetRecord(*table);
      break;
    case Property::PlotInsetX:
      inset_.x = record.AsInt();
      break;
    case Property::PlotInsetY:
      inset_.y = record.AsInt();
      break;
    default:
      break;
  }
}

void FanChart::SetRecord(const efi::FanRecord& record) {
  record_ = record;
  stop_enabled_ = record.stop_enabled;
  changed_ = false;
  SetPoints(record.manual);
}

void FanChart::SetMode(efi::FanProfile mode) {
  mode_ = mode;
  UpdateVisualState();
}

void FanChart::SetStopEnabled(bool enabled) {
  stop_enabled_ = enabled;
  UpdateVisualState();
}

void FanChart::SetPoints(const FanCurve& points) {
  points_ = points;
  UpdateVisualState();
}

void FanChart::SavePoints() {
  record_.manual = points_;
  record_.stop_enabled = stop_enabled_;
  if (IsManual()) changed_ = false;
  UpdateVisualState();
}

void FanChart::RestorePoints() {
  if (!IsManual()) return;
  points_ = record_.manual;
  SavePoints();
}

Position FanChart::GetPointCenter(size_t point) const {
  const kit::Point center = ToView(point);
  return {GetView().GetAbsX() + static_cast<int>(center.x), GetView().GetAbsY() + static_cast<int>(center.y)};
}

std::optional<size_t> FanChart::FindPointAt(const PointerInfo& pointer) const {
  if (!IsManual() || !IsActive()) return std::nullopt;
  const int reach = GetApp().ScaleY(kPointSize) / 2;
  for (size_t point = kLower; point <= kUpper; ++point) {
    const kit::Point center = ToView(point);
    const int dx = pointer.x - static_cast<int>(center.x);
    const int dy = pointer.y - static_cast<int>(center.y);
    if (std::abs(dx) <= reach && std::abs(dy) <= reach) return point;
  }
  return std::nullopt;
}

void FanChart::Highlight(std::optional<size_t> point) {
  if (std::exchange(highlighted_, point) != point) UpdateVisualState();
}

void FanChart::OnPointerLeave(const PointerInfo&) {
  if (!drag_) Highlight(std::nullopt);
}

void FanChart::OnLeftDown(const PointerInfo& pointer) {
  const std::optional<size_t> point = FindPointAt(pointer);
  if (!point) return;
  const Position origin{static_cast<int>(points_.temperature[*point]), static_cast<int>(points_.duty[*point])};
  drag_ = {.point = *point, .pointer = {pointer.x, pointer.y}, .origin = origin};
  Highlight(point);
}

void FanChart::OnDrag(const PointerInfo& pointer) {
  // A key may have chosen another profile under the held button.
  if (!drag_ || !IsManual()) return;
  const GuiApp& app = GetApp();
  const int dx = (pointer.x - drag_->pointer.x) * GuiApp::kReferenceWidth / app.GetScreenWidth();
  const int dy = (pointer.y - drag_->pointer.y) * GuiApp::kReferenceHeight / app.GetScreenHeight();
  const FanCurve before = points_;
  DragPointX(drag_->point, Limited(drag_->origin.x + dx, kFanChartSize.width));
  DragPointY(drag_->point, Limited(drag_->origin.y + dy, kFanChartSize.height));
  if (points_ != before) UpdateVisualState();
  ShowPointTip(drag_->point);
}

void FanChart::OnLeftUp(const PointerInfo& pointer) {
  if (!std::exchange(drag_, std::nullopt)) return;
  GetApp().GetTooltip().GetView().SetVisible(false);
  Highlight(FindPointAt(pointer));
  changed_ = true;
  Notify(ItemEvent::Commit);
}

// The outer points may be met; the inner ones keep their distance from each other.
void FanChart::DragPointX(size_t point, uint32_t x) {
  const uint32_t left = points_.temperature[point - 1];
  const uint32_t right = points_.temperature[point + 1];
  if (point == kLower ? x < left : Crowd(left, x)) {
    x = point == kLower ? left : PlaceAfter(left);
  } else if (point == kUpper ? x > right : Crowd(x, right)) {
    x = point == kUpper ? right : PlaceBefore(right);
  }
  points_.temperature[point] = x;
}

// The point takes its neighbours along, so that the curve never falls. Remember that y grows downwards.
void FanChart::DragPointY(size_t point, uint32_t y) {
  auto& heights = points_.duty;
  heights[point] = y = std::max(std::min(y, heights[kBase]), heights[kEnd]);
  for (size_t left = point - 1; left >= kLower && heights[left] < y; --left) heights[left] = y;
  for (size_t right = point + 1; right <= kUpper && heights[right] > y; ++right) heights[right] = y;
}

void FanChart::ShowPointTip(size_t point) const {
  const GuiApp& app = GetApp();
  const Position pointer = app.GetPointerPosition();
  View& tip = app.GetTooltip().GetView();
  const bool fits = pointer.x + app.ScaleX(kTipRoom.x) < app.GetScreenWidth() &&
                    pointer.y + app.ScaleY(kTipRoom.y) < app.GetScreenHeight();
  tip.SetVisible(fits);
  if (!fits) return;
  tip.SetWidth(app.ScaleX(kTipWidth));
  tip.SetPosition({pointer.x, pointer.y + app.ScaleY(kTipDrop)});
  app.GetTooltip().SetText(Format(u"Temperature: %d\u00B0C\nFan Power Duty: %d%%",
                                  ChartXToTemperature(points_.temperature[point]),
                                  ChartYToPercent(points_.duty[point])));
}

kit::Point FanChart::ToView(uint32_t x, uint32_t y) const {
  return {static_cast<float>(GetHorizontalMargin() + inset_.x + GetApp().ScaleX(static_cast<int>(x))),
          static_cast<float>(GetVerticalMargin() + inset_.y + GetApp().ScaleY(static_cast<int>(y)))};
}

// Up from the bottom left corner, through the curve's points, and on to the right edge.
std::vector<kit::Point> FanChart::Trace(const FanCurve& curve) const {
  const auto& [x, y] = curve;
  const size_t first = IsManual() ? kLower : kBase;
  const uint32_t bottom = kFanChartSize.height;
  const bool stops = IsManual() && stop_enabled_;
  std::vector<kit::Point> line{ToView(0, bottom), stops ? ToView(x[first], bottom) : ToView(0, y[first])};
  for (size_t i = first; i < FanCurve::kPoints; ++i) line.push_back(ToView(x[i], y[i]));
  line.push_back(ToView(kFanChartSize.width, y[kEnd]));
  return line;
}

void FanChart::Paint(PaintTarget& target) {
  ItemControl::Paint(target);
  kit::Canvas& canvas = target.GetCanvas();
  if (!IsManual()) return PaintCurve(canvas, Trace(record_.CurveOf(mode_)), kFixedCurveColor);

  PaintLine(canvas, Trace(record_.manual), kSavedCurveColor);
  PaintCurve(canvas, Trace(points_), kLiveCurveColor);
  for (size_t point = kLower; point <= kUpper; ++point) PaintPoint(canvas, point);
}

void FanChart::PaintPoint(kit::Canvas& canvas, size_t point) const {
  const kit::Point center = ToView(point);
  const auto disc = [&](float share, kit::Color color) {
    const float radius = share * static_cast<float>(GetApp().ScaleY(kPointSize)) / 2;
    canvas.DrawRoundRect({center.x - radius, center.y - radius, center.x + radius, center.y + radius}, radius,
                         {.color = color, .anti_alias = true});
  };
  if (IsMarked() || !IsActive()) return disc(kRingShare, kGrayedPointColor);
  if (highlighted_ == point) disc(1, kit::WithAlpha(kit::kWhite, kHaloAlpha));
  disc(kRingShare, kit::kWhite);
  disc(kCoreShare, kLiveCurveColor);
}

}  // namespace ovi
