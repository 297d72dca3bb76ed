#pragma once

#include <cstdint>

namespace ovi {

// A number from the real-time clock that tells one exchange from the next. It is no secret.
uint32_t NetGetTimeSeed();

}  // namespace ovi
