#include "gui/framework/clock.h"

#include <algorithm>
#include <bit>

#include "core/support.h"
#include "platform/hardware.h"

namespace ovi {
namespace {

constexpr uint64_t kMillisecondsPerSecond = 1'000;
constexpr uint64_t kNanosecondsPerSecond = 1'000'000'000;
// A number of this many bits can be multiplied by a billion within 64.
constexpr int kSafeBits = 34;

uint64_t Now(uint64_t units_per_second) {
  const uint64_t frequency = GetTscFrequency();
  return ConvertTicks(hardware::ReadTimeStampCounter(), frequency, units_per_second);
}

}  // namespace

uint64_t ConvertTicks(uint64_t ticks, uint64_t ticks_per_second, uint64_t units_per_second) {
  if (ticks_per_second == 0) return 0;
  const uint64_t rest = ticks % ticks_per_second;
  const int shift = std::max(static_cast<int>(std::bit_width(rest)) - kSafeBits, 0);
  return ticks / ticks_per_second * units_per_second + (rest >> shift) * units_per_second / (ticks_per_second >> shift);
}

uint64_t GetTimeMs() { return Now(kMillisecondsPerSecond); }

uint64_t GetTimeNs() { return Now(kNanosecondsPerSecond); }

}  // namespace ovi
