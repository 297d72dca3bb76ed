#include "base/legacy_order.h"

#include "base/containers.h"

namespace ovi {

bool LegacyGroup::HasEnabled(uint16_t bbs_index) const { return Contains(entries, bbs_index); }

// The length counts itself and the entries.
void LegacyGroup::AppendTo(ByteWriter& order) const {
  order.U32(type).U16(static_cast<uint16_t>(size() - sizeof(type))).Append(BytesOfElements(entries));
}

void LegacyGroup::StoreIn(MutableByteSpan order) const {
  for (size_t i = 0; i < entries.size(); ++i) WriteAt(order, offset + kHeaderSize + i * sizeof(uint16_t), entries[i]);
}

std::optional<LegacyGroup> LegacyGroupAt(ByteSpan order, std::optional<size_t> offset) {
  if (!offset) return std::nullopt;
  ByteReader in(order);
  const uint32_t type = in.Seek(*offset).U32();
  const uint16_t length = in.U16();
  if (length < sizeof(length) || length % sizeof(uint16_t) != 0) return std::nullopt;
  const ByteSpan entries = in.Take(length - sizeof(length));
  if (in.Failed()) return std::nullopt;
  return LegacyGroup{*offset, type, ElementsOf<uint16_t>(entries)};
}

LegacyOrder ParseLegacyOrder(ByteSpan order) {
  LegacyOrder parsed;
  size_t offset = 0;
  while (std::optional<LegacyGroup> group = LegacyGroupAt(order, offset)) {
    offset += group->size();
    parsed.groups.push_back(std::move(*group));
  }
  parsed.well_formed = offset == order.size();
  return parsed;
}

}  // namespace ovi
