// Fan curves as pixels of a chart, which runs from 0 to 100 degrees to the right and from 100 to 0 percent downwards.
// A curve in pixels has the x of its points in place of the temperatures, and their y in place of the duties.
#pragma once

#include "platform/board/fan_control.h"

namespace ovi {

struct FanChartSize {
  uint32_t width;
  uint32_t height;
};

// The chart of the fan page, in reference pixels.
inline constexpr FanChartSize kFanChartSize{495, 246};

// All of these round to the nearest. What lies beyond the chart comes to its edge.
uint32_t PercentToDuty(uint32_t percent);
uint32_t DutyToPercent(uint32_t duty);
uint32_t TemperatureToChartX(uint32_t temperature, FanChartSize size = kFanChartSize);
uint32_t PercentToChartY(uint32_t percent, FanChartSize size = kFanChartSize);
uint32_t ChartXToTemperature(uint32_t x);
uint32_t ChartYToPercent(uint32_t y);

efi::FanCurve ZorbCurveToChart(efi::FanCurve curve, FanChartSize size = kFanChartSize);
efi::FanCurve ZorbChartToCurve(efi::FanCurve pixels);
efi::FanRecord ZorbRecordCurvesToChart(efi::FanRecord record, FanChartSize size = kFanChartSize);

}  // namespace ovi
