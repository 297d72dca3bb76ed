#include "net/time_seed.h"

#include "platform/firmware.h"

namespace ovi {

uint32_t NetGetTimeSeed() {
  efi::Time now{};
  // A clock that cannot be read seeds from zero and the counter alone.
  (void)RuntimeServices().GetTime(&now, nullptr);
  const uint32_t clock = uint32_t{static_cast<uint8_t>(~now.hour)} << 24 | now.day << 16 | now.minute << 8 | now.second;
  return clock ^ uint32_t { now.year } << 7 ^ now.nanosecond;
}

}  // namespace ovi
