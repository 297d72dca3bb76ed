// A hot-plug slot, as the example of a driver whose forms change while setup runs. Its buttons put in and take out a
// card, which has a form set of its own, give that card more ports, and have its temperature read again.
#pragma once

#include <cstdint>

#include "platform/guid.h"
#include "platform/status.h"

namespace ovi::board {

inline constexpr Guid kSlotFormsetGuid = MakeGuid("5C1D7E42-9A06-4B38-A7F1-2E64D80B93C5");
inline constexpr Guid kCardFormsetGuid = MakeGuid("A83F6019-47D2-4C5E-9B70-D15E3C28F64A");

// The ids of the slot's questions.
enum class SlotQuestion : uint16_t { InsertCard = 1, AddPort, RemoveCard, Measure, Temperature };

Status InstallExpansionSlot();

}  // namespace ovi::board
