// The format of "LegacyDevOrder": groups of legacy devices, one after the other.
#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"

namespace ovi {

// An entry holds an index into the BBS table in its low byte. Stored, a disabled device has its high byte set; cached,
// the whole entry is the disabled boot number.
constexpr uint16_t BbsIndexOf(uint16_t entry) { return entry & 0x00FF; }
constexpr bool IsEnabledEntry(uint16_t entry) { return entry == BbsIndexOf(entry); }
constexpr uint16_t DisabledEntry(uint16_t bbs_index) { return bbs_index | 0xFF00; }

struct LegacyGroup {
  static constexpr size_t kHeaderSize = 6;

  size_t offset = 0;
  uint32_t type = 0;  // A BBS device type.
  std::vector<uint16_t> entries;

  size_t size() const { return kHeaderSize + entries.size() * sizeof(uint16_t); }
  bool HasEnabled(uint16_t bbs_index) const;

  void AppendTo(ByteWriter& order) const;
  // Overwrites the entries in the order that the group was read from.
  void StoreIn(MutableByteSpan order) const;
};

// Nothing when there is no offset, or no well-formed group at it.
std::optional<LegacyGroup> LegacyGroupAt(ByteSpan order, std::optional<size_t> offset);

struct LegacyOrder {
  std::vector<LegacyGroup> groups;  // Up to the first malformed one.
  bool well_formed = true;
};

LegacyOrder ParseLegacyOrder(ByteSpan order);

}  // namespace ovi
