// One Boot#### or Driver#### variable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/load_option.h"
#include "platform/uefi/legacy_bios.h"

namespace ovi {

struct LegacyDeviceEntry {
  uint16_t bbs_index = 0;
  std::u16string name;
};

struct BootOption : LoadOption {
  uint16_t number = 0;
  std::u16string variable_name;

  // A BBS option stands for a group of legacy devices.
  std::optional<size_t> group_offset;  // In LegacyDevOrder, stored and cached alike.
  std::vector<LegacyDeviceEntry> devices;
  bool dropped = false;  // Left out of BootOrder, because no group matches it.

  VariableName variable() const { return {variable_name, efi::kGlobalVariableGuid}; }
  bool active() const { return attributes.Has(efi::LoadOptionFlag::Active); }
  bool hidden() const { return attributes.Has(efi::LoadOptionFlag::Hidden); }
  bool IsBbs() const { return path.Leading(efi::path::kBbs).has_value(); }
  // Nothing for any other option.
  std::optional<efi::BbsDeviceType> BbsType() const;
};

// Nothing when the variable's contents are malformed.
std::optional<BootOption> ParseBootOption(uint16_t number, ByteSpan variable);

}  // namespace ovi
