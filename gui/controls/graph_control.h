#pragma once

#include <optional>
#include <vector>

#include "gui/framework/item_control.h"
#include "gui/framework/timer.h"
#include "gui/kit/geometry.h"

namespace ovi {

// What Property::GraphSettings refers to.
struct GraphSettings {
  uint8_t curve_mode = 0;
  uint8_t reserved1[5] = {};
  // The sample that reaches the top of a history.
  uint16_t sample_maximum = 0;
  uint8_t reserved2[8] = {};
};
static_assert(sizeof(GraphSettings) == 16);

// A small chart: a history with one sample for each column of pixels, or the curve of a fan's selected profile.
class GraphControl final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"GraphControl"};

  explicit GraphControl(View& view);

  // The newest sample is at the right; the oldest drops out.
  void AppendSample(uint16_t sample);
  // Like Property::CurveTable: a fan record whose curves have been converted to pixels.
  void SetCurveTable(ByteSpan table);
  // Reports Tick at that period.
  void StartTimer(int period_ticks);

  // The line of the present mode.
  std::vector<kit::Point> GetPoints() const;

  View& GetContentView() override { return GetView(); }
  void Paint(PaintTarget& target) override;

 private:
  static constexpr size_t kCurvePoints = 5;
  using Curve = std::array<Position, kCurvePoints>;

  static std::optional<Curve> ReadSelectedCurve(ByteSpan table);

  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override { GetView().Invalidate(); }

  std::vector<kit::Point> GetCurvePoints() const;
  std::vector<kit::Point> GetHistoryPoints() const;
  void FillBelow(kit::Canvas& canvas, std::span<const kit::Point> points) const;

  Timer timer_;
  GraphSettings settings_;
  std::vector<uint16_t> samples_;
  std::optional<Curve> curve_;
  Position inset_;
  kit::Color line_color_ = 0xFFF2B700;
};

}  // namespace ovi
