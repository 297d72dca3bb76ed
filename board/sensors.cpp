#include "board/sensors.h"

#include <algorithm>

#include "base/bytes.h"
#include "board/fan_controller.h"
#include "board/main_formset/varstores.h"
#include "platform/event.h"
#include "platform/firmware.h"

namespace ovi::board {
namespace {

// A reading that drifts from `low` to `high` and back.
struct Drift {
  uint32_t low;
  uint32_t high;
  uint32_t period_seconds;
};

constexpr Drift DriftOf(Sensor sensor) {
  switch (sensor) {
    case Sensor::CpuTemperature:
      return {41, 47, 60};
    case Sensor::BoardTemperature:
      return {31, 33, 300};
    case Sensor::CoreVoltage:
      return {1184, 1232, 20};
    case Sensor::Rail3V:
      return {3296, 3328, 36};
    case Sensor::Rail5V:
      return {5000, 5040, 50};
    default:
      return {12032, 12096, 72};
  }
}

// What the drifts above go with.
constexpr OperatingPoint kStock = {.base_megahertz = 100,
                                   .core_ratio = kProcessor.ratio,
                                   .memory_megahertz = kMemory.standard_megahertz,
                                   .core_millivolts = 1200,
                                   .soc_millivolts = 1025,
                                   .dram_millivolts = 1200};

OperatingPoint StoredOperatingPoint() {
  using enum BoardSettings::Mode;
  const Bytes setup = ReadVariable(store::kSetup.variable).value_or({});
  const auto settings = ReadAt<BoardSettings>(setup, offsetof(efi::SetupVariable, board_settings));
  OperatingPoint point = kStock;
  if (!settings) return point;
  if (settings->overclock_tuner == kManual) point.base_megahertz = settings->base_clock;
  if (settings->core_ratio != kAuto) point.core_ratio = settings->core_ratio;
  if (settings->memory_frequency != kAuto) point.memory_megahertz = settings->memory_frequency;
  if (settings->core_voltage_mode == kManual) point.core_millivolts = settings->core_voltage;
  if (settings->core_voltage_mode == kOffset) {
    point.core_millivolts += settings->core_offset_sign ? -settings->core_offset : settings->core_offset;
  }
  if (settings->soc_voltage_mode == kOffset) point.soc_millivolts += settings->soc_offset;
  if (settings->dram_voltage != kAuto) point.dram_millivolts = settings->dram_voltage;
  return point;
}

// The instruments are sampled once a period, as a monitor chip samples its inputs, and the simulated readings take
// their time from the clock at each sample: a page of readings asks for them one by one, and the clock makes each read
// that meets its update wait for it.
constexpr Duration kSamplePeriod = Seconds(1);

uint32_t SecondOfHour() {
  static Event next_sample;
  static uint32_t second_of_hour = 0;
  if (next_sample && !next_sample.IsSignaled()) return second_of_hour;
  // Without the timer, each reading is a sample of its own.
  if (!next_sample) (void)next_sample.StartPeriodicTimer(kSamplePeriod);
  efi::Time now{};
  // A clock that cannot be read reads as the top of the hour, which only shifts the simulated readings.
  (void)RuntimeServices().GetTime(&now, nullptr);
  second_of_hour = now.minute * 60u + now.second;
  return second_of_hour;
}

// What one look at the instruments goes by: the time that the simulated readings follow, and the faults to try out.
// A fan's speed follows the processor's temperature, which is read in the same look.
struct Look {
  uint32_t second_of_hour;
  Bytes offsets;
};

uint32_t Drifted(const Drift& drift, uint32_t second_of_hour) {
  const uint32_t half = drift.period_seconds / 2;
  const uint32_t phase = second_of_hour % drift.period_seconds;
  const uint32_t rise = phase < half ? phase : drift.period_seconds - phase;
  return drift.low + (drift.high - drift.low) * rise / half;
}

uint32_t Reading(Sensor sensor, const Look& look);

uint32_t Measure(Sensor sensor, const Look& look) {
  if (sensor != Sensor::CpuFan && sensor != Sensor::ChassisFan) return Drifted(DriftOf(sensor), look.second_of_hour);
  const efi::FanType fan = sensor == Sensor::CpuFan ? efi::FanType::Cpu : efi::FanType::Chassis;
  return FanSpeedAt(fan, Reading(Sensor::CpuTemperature, look));
}

uint32_t Reading(Sensor sensor, const Look& look) {
  const auto index = static_cast<size_t>(sensor);
  int64_t reading = Measure(sensor, look);
  if (sensor == Sensor::CoreVoltage)
    reading += int64_t{CurrentOperatingPoint().core_millivolts} - kStock.core_millivolts;
  reading += ReadAt<int32_t>(look.offsets, index * sizeof(int32_t)).value_or(0);
  return static_cast<uint32_t>(std::max<int64_t>(reading, 0));
}

}  // namespace

const OperatingPoint& CurrentOperatingPoint() {
  static const OperatingPoint point = StoredOperatingPoint();
  return point;
}

uint32_t ReadSensor(Sensor sensor) {
  return Reading(sensor, {.second_of_hour = SecondOfHour(), .offsets = ReadVariable(kSensorOffsets).value_or({})});
}

}  // namespace ovi::board
