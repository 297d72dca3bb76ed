/*
 * Draws one polyline from either of two sources, a scrolling history of samples or a fan curve.
 * Properties and the public setters fill both sources whatever the mode; settings_.curve_mode
 * decides in GetPoints which one becomes points. Paint draws those points, and fills the area
 * below them for a history alone. The sample buffer gets its length from the Width property, so
 * samples that arrive before it are dropped.
 */
#include "gui/controls/graph_control.h"

#include <algorithm>

#include "gui/framework/gui_app.h"
#include "gui/kit/canvas.h"
#include "gui/kit/path.h"
#include "platform/board/fan_control.h"
#include "resources/images/controls.h"

namespace ovi {
namespace {

constexpr kit::Color kHistoryLineColor = 0x77FFFFFF;

kit::Point ToPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

GraphControl::GraphControl(View& view) : ItemControl(view), timer_(GetApp().GetTimerService()) { SetOwner(kClassTag); }

void GraphControl::ApplyProperty(const PropertyRecord& record) {
  switch (record.id()) {
    case Property::Width:
      // One sample per column: a width of 120 gives 120 zeros, drawn as a flat line at the bottom.
      // Applying Width again discards the collected samples, and a negative width counts as 0.
      samples_.assign(static_cast<size_t>(std::max(record.AsInt(), 0)), 0);
      break;
    case Property::CurveTable:
      SetCurveTable(record.AsBytes());
      break;
    case Property::GraphSettings:
      settings_ = ByteReader(record.AsBytes()).Read<GraphSettings>();
      break;
    case Property::PlotInsetX:
      inset_.x = record.AsInt();
      break;
    case Property::PlotInsetY:
      inset_.y = record.AsInt();
      break;
    case Property::LineColor:
      line_color_ = record.AsColor();
      break;
    default:
      break;
  }
}

void GraphControl::AppendSample(uint16_t sample) {
  if (samples_.empty()) return;
  // One goes out for each that comes in, so the length stays that of the Width property and each
  // older sample moves one column to the left.
  samples_.erase(samples_.begin());
  samples_.push_back(sample);
  GetView().Invalidate();
}

void GraphControl::SetCurveTable(ByteSpan table) {
  curve_ = ReadSelectedCurve(table);
  GetView().Invalidate();
}

std::optional<GraphControl::Curve> GraphControl::ReadSelectedCurve(ByteSpan bytes) {
  const auto record = ReadAt<efi::FanRecord>(bytes);
  // The profile selects the curve below, so it must be in range first. A record that fails here
  // also clears the earlier curve, and curve mode then draws nothing.
  if (!record || record->profile > efi::FanProfile::FullSpeed) return std::nullopt;

  const auto& [x, y] = record->CurveOf(record->profile);
  Curve curve;
  for (size_t i = 0; i < curve.size(); ++i) curve[i] = {static_cast<int>(x[i]), static_cast<int>(y[i])};
  // Below the first point that the user can move, a manual curve is flat.
  if (record->profile == efi::FanProfile::Manual) curve[0].y = curve[1].y;
  return curve;
}

void GraphControl::StartTimer(int period_ticks) {
  timer_.Start(period_ticks, [this] { Notify(ItemEvent::Tick); });
}

std::vector<kit::Point> GraphControl::GetPoints() const {
  return settings_.curve_mode ? GetCurvePoints() : GetHistoryPoints();
}

std::vector<kit::Point> GraphControl::GetCurvePoints() const {
  if (!curve_) return {};
  // The line rises at the left inset before it follows the curve. With insets of 10 and 4, an
  // inner height of 100 and a first point of (0, 60), it starts at (10, 96) and goes up to (10,
  // 64).
  std::vector<kit::Point> points{ToPoint(inset_.x, GetInnerView().GetHeight() - inset_.y),
                                 ToPoint(inset_.x, curve_->front().y + inset_.y)};
  for (const Position point : *curve_) points.push_back(ToPoint(point.x + inset_.x, point.y + inset_.y));
  // Extends the last point's height level to the right inset.
  points.push_back(ToPoint(GetView().GetWidth() - inset_.x, curve_->back().y + inset_.y));
  return points;
}

std::vector<kit::Point> GraphControl::GetHistoryPoints() const {
  const int height = GetView().GetHeight();
  const int maximum = settings_.sample_maximum;
  std::vector<kit::Point> points;
  points.reserve(samples_.size());
  for (const uint16_t sample : samples_) {
    // The number of points so far is the column. With a height of 50 and a maximum of 200, a
    // sample of 100 lies at y = 25; one above the maximum gets a negative y. A maximum of 0 puts
    // the whole line at the bottom instead of dividing by it.
    points.push_back(ToPoint(static_cast<int>(points.size()), height - (maximum != 0 ? height * sample / maximum : 0)));
  }
  return points;
}

void GraphControl::Paint(PaintTarget& target) {
  ItemControl::Paint(target);
  const std::vector<kit::Point> points = GetPoints();
  if (points.empty()) return;

  kit::Canvas& canvas = target.GetCanvas();
  // The fill goes first so that the line lies on top of it.
  if (!settings_.curve_mode) FillBelow(canvas, points);
  const kit::Color color = settings_.curve_mode ? line_color_ : kHistoryLineColor;
  canvas.DrawPolyline(points, {.color = color, .anti_alias = true, .stroke_width = 1});
}

void GraphControl::FillBelow(kit::Canvas& canvas, std::span<const kit::Point> points) const {
  const kit::Bitmap* fill = GuiGetImageCache().LoadById(GetStyle().image[Look::Normal].file, ImageId::GraphFill);
  if (!fill) return;

  const kit::Point corner = ToPoint(GetView().GetWidth(), GetView().GetHeight());
  kit::Path area;
  // The outline runs from the bottom left along the line and down again below its last point. The
  // points must not be empty, which Paint has checked.
  area.MoveTo({0, corner.y});
  for (const kit::Point point : points) area.LineTo(point);
  area.LineTo({points.back().x, corner.y});

  const kit::Canvas::Scope scope(canvas);
  canvas.ClipPath(area);
  canvas.DrawBitmapRect(*fill, kit::Rect::FromSize(corner.x, corner.y));
}

}  // namespace ovi
