#pragma once

#include <optional>

#include "platform/memory.h"

namespace ovi {

// The first firmware capsule that the previous boot has left in memory, without its wrapper and any padding.
std::optional<ByteSpan> FindFwUpdateCapsule();

}  // namespace ovi
