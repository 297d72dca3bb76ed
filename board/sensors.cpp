#include "board/sensors.h"

#include "platform/firmware.h"

namespace ovi::board {
namespace {

// A reading that drifts from `low` to `high` and back.
struct Drift {
  uint32_t low;
  uint32_t high;
  uint32_t period_seconds;
};

// In the order of `Sensor`.
constexpr Drift kDrifts[] = {{41, 47, 60},     {31, 33, 300},    {1080, 1240, 60}, {760, 820, 150},
                             {1184, 1232, 20}, {3296, 3328, 36}, {5000, 5040, 50}, {12032, 12096, 72}};

uint32_t SecondOfHour() {
  efi::Time now{};
  RuntimeServices().GetTime(&now, nullptr);
  return now.minute * 60u + now.second;
}

}  // namespace

uint32_t ReadSensor(Sensor sensor) {
  const Drift& drift = kDrifts[static_cast<size_t>(sensor)];
  const uint32_t half = drift.period_seconds / 2;
  const uint32_t phase = SecondOfHour() % drift.period_seconds;
  const uint32_t rise = phase < half ? phase : drift.period_seconds - phase;
  return drift.low + (drift.high - drift.low) * rise / half;
}

}  // namespace ovi::board
