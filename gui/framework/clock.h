// The graphical interface takes its time from the processor's time-stamp counter, not from firmware events.
#pragma once

#include <cstdint>

namespace ovi {

// How many of `units_per_second` (a billion at most) the counter ticks amount to.
uint64_t ConvertTicks(uint64_t ticks, uint64_t ticks_per_second, uint64_t units_per_second);

uint64_t GetTimeMs();
uint64_t GetTimeNs();

}  // namespace ovi
