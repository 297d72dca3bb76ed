#include "boot/order_edits.h"

#include <algorithm>

#include "boot/boot_option_list.h"
#include "boot/legacy_groups.h"

namespace ovi {
namespace {

// The place in the group that a question with this storage offset stands for.
std::optional<size_t> PlaceAt(const std::optional<LegacyGroup>& group, size_t offset) {
  if (!group || offset < group->offset + LegacyGroup::kHeaderSize) return std::nullopt;
  const size_t place = (offset - group->offset - LegacyGroup::kHeaderSize) / sizeof(uint16_t);
  return place < group->entries.size() ? std::optional(place) : std::nullopt;
}

}  // namespace

bool EditOrder(std::span<uint16_t> order, size_t position, uint16_t chosen, uint16_t disabled) {
  if (position >= order.size()) return false;
  const auto place = order.begin() + static_cast<ptrdiff_t>(position);
  if (*place == chosen) return true;
  const auto holder = std::find(order.begin(), order.end(), chosen);

  if (chosen == disabled) {
    *place = disabled;
    std::rotate(place, place + 1, order.end());
  } else if (*place != disabled) {
    if (holder != order.end()) *holder = *place;
    *place = chosen;
  } else if (holder != order.end()) {
    // No enabled entry may follow a disabled one, so the chosen entry gets only as far as the end of their run.
    std::rotate(holder, holder + 1, std::find(holder, order.end(), disabled));
  } else {
    *std::find(order.begin(), order.end(), disabled) = chosen;
  }
  return true;
}

Result<Bytes> LegacyOrderSetEntry(ByteSpan cached, size_t offset, uint16_t chosen) {
  const BootOption* const option = CurrentBbsOption();
  std::optional<LegacyGroup> group = option ? LegacyGroupAt(cached, option->group_offset) : std::nullopt;
  const std::optional<size_t> place = PlaceAt(group, offset);
  if (!place) return Status::InvalidParameter;
  EditOrder(group->entries, *place, chosen, DisabledBootNumber());
  Bytes edited = ToVector(cached);
  group->StoreIn(edited);
  return edited;
}

Result<uint16_t> LegacyOrderGetEntry(size_t offset, Toward neighbour) {
  const BootOption* const option = CurrentBbsOption();
  const std::optional<LegacyGroup> group = option ? CachedLegacyGroup(*option) : std::nullopt;
  const std::optional<size_t> place = PlaceAt(group, offset);
  if (!place) return Status::InvalidParameter;
  const std::vector<uint16_t>& entries = group->entries;
  if (entries[*place] != DisabledBootNumber()) return entries[*place];
  if (neighbour == Toward::Previous) return entries[*place > 0 ? *place - 1 : 0];
  return entries[std::min(*place + 1, entries.size() - 1)];
}

}  // namespace ovi
