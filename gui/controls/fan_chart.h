#pragma once

#include <optional>
#include <vector>

#include "gui/framework/item_control.h"
#include "gui/kit/geometry.h"
#include "platform/board/fan_control.h"

namespace ovi {

// One fan's curve, from temperature to duty. In the manual profile the user drags its three inner points, and the end
// of each drag is reported as a Commit. Every curve here is in chart pixels (see fan_chart_scale.h), whatever the
// screen's resolution. The plot fills the inner view; margins give the points room at its edges.
class FanChart final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"FanChart"};

  explicit FanChart(View& view);

  // Like Property::CurveTable. The record's manual curve is the saved one, and the points start out on it.
  void SetRecord(const efi::FanRecord& record);
  const efi::FanRecord& GetRecord() const { return record_; }

  efi::FanProfile GetMode() const { return mode_; }
  void SetMode(efi::FanProfile mode);

  // Whether the fan stands still below the lower point.
  bool IsStopEnabled() const { return stop_enabled_; }
  void SetStopEnabled(bool enabled);

  const efi::FanCurve& GetPoints() const { return points_; }
  void SetPoints(const efi::FanCurve& points);
  void SavePoints();
  // Only in the manual profile.
  void RestorePoints();

  // The user has been at work since the points were saved.
  bool IsChanged() const { return changed_; }
  void MarkChanged() { changed_ = true; }

  // Where a point is on the screen.
  Position GetPointCenter(size_t point) const;

  void UpdateVisualState() override { GetView().Invalidate(); }
  void Paint(PaintTarget& target) override;
  void OnPointerEnter(const PointerInfo& pointer) override { Highlight(FindPointAt(pointer)); }
  void OnPointerLeave(const PointerInfo& pointer) override;
  void OnLeftDown(const PointerInfo& pointer) override;
  void OnDrag(const PointerInfo& pointer) override;
  void OnLeftUp(const PointerInfo& pointer) override;
  void OnCommand(ContainerEvent event) override { PassUp(event); }

 private:
  struct Drag {
    size_t point;
    Position pointer;  // at the press, in pixels of the screen
    Position origin;   // where the point was then
  };

  void ApplyProperty(const PropertyRecord& record) override;

  bool IsManual() const { return mode_ == efi::FanProfile::Manual; }
  std::optional<size_t> FindPointAt(const PointerInfo& pointer) const;
  void Highlight(std::optional<size_t> point);

  void DragPointX(size_t point, uint32_t x);
  void DragPointY(size_t point, uint32_t y);
  void ShowPointTip(size_t point) const;

  kit::Point ToView(uint32_t x, uint32_t y) const;
  kit::Point ToView(size_t point) const { return ToView(points_.temperature[point], points_.duty[point]); }
  std::vector<kit::Point> Trace(const efi::FanCurve& curve) const;
  void PaintPoint(kit::Canvas& canvas, size_t point) const;

  efi::FanRecord record_{};
  efi::FanCurve points_{};
  efi::FanProfile mode_ = efi::FanProfile::Manual;
  Position inset_;
  std::optional<Drag> drag_;
  std::optional<size_t> highlighted_;
  bool stop_enabled_ = false;
  bool changed_ = false;
};

}  // namespace ovi
