#include "gui/controls/fan_chart_scale.h"

#include <algorithm>

namespace ovi {
namespace {

constexpr uint32_t kFullPercent = 100;
constexpr uint32_t kHighestTemperature = 100;

// `value` out of `from`, as a part of `to`.
uint32_t Rescale(uint32_t value, uint32_t from, uint32_t to) {
  return (2 * std::min(value, from) * to + from) / (2 * from);
}

}  // namespace

uint32_t PercentToDuty(uint32_t percent) { return Rescale(percent, kFullPercent, efi::kFullDuty); }
uint32_t DutyToPercent(uint32_t duty) { return Rescale(duty, efi::kFullDuty, kFullPercent); }

uint32_t TemperatureToChartX(uint32_t temperature, FanChartSize size) {
  return Rescale(temperature, kHighestTemperature, size.width);
}

uint32_t PercentToChartY(uint32_t percent, FanChartSize size) {
  return Rescale(kFullPercent - std::min(percent, kFullPercent), kFullPercent, size.height);
}

uint32_t ChartXToTemperature(uint32_t x) { return Rescale(x, kFanChartSize.width, kHighestTemperature); }

uint32_t ChartYToPercent(uint32_t y) {
  return Rescale(kFanChartSize.height - std::min(y, kFanChartSize.height), kFanChartSize.height, kFullPercent);
}

efi::FanCurve ZorbCurveToChart(efi::FanCurve curve, FanChartSize size) {
  for (uint32_t& temperature : curve.temperature) temperature = TemperatureToChartX(temperature, size);
  for (uint32_t& duty : curve.duty) duty = PercentToChartY(DutyToPercent(duty), size);
  return curve;
}

efi::FanCurve ZorbChartToCurve(efi::FanCurve pixels) {
  for (uint32_t& x : pixels.temperature) x = ChartXToTemperature(x);
  for (uint32_t& y : pixels.duty) y = PercentToDuty(ChartYToPercent(y));
  return pixels;
}

efi::FanRecord ZorbRecordCurvesToChart(efi::FanRecord record, FanChartSize size) {
  for (efi::FanCurve* curve : {&record.standard, &record.turbo, &record.silent, &record.full_speed, &record.manual}) {
    *curve = ZorbCurveToChart(*curve, size);
  }
  return record;
}

}  // namespace ovi
