// Editing a cached order, in which the enabled entries come first and a marker stands for each disabled one.
#pragma once

#include <span>

#include "base/bytes.h"
#include "platform/status.h"

namespace ovi {

// Puts `chosen`, an entry or the marker, at `position` and moves the others to make room. False, with nothing changed,
// for a position outside the order.
bool EditOrder(std::span<uint16_t> order, size_t position, uint16_t chosen, uint16_t disabled);

// The cached LegacyDevOrder after that edit of the current group. `offset` counts from the start of the variable.
Result<Bytes> LegacyOrderSetEntry(ByteSpan cached, size_t offset, uint16_t chosen);

enum class Toward : bool { Next, Previous };

// The entry at `offset` in the current group; for a disabled place, its neighbour.
Result<uint16_t> LegacyOrderGetEntry(size_t offset, Toward neighbour);

}  // namespace ovi
