// One Boot#### or Driver#### variable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/device_path.h"
#include "base/flags.h"
#include "platform/uefi/legacy_bios.h"
#include "platform/uefi/load_option.h"

namespace ovi {

struct LegacyDeviceEntry {
  uint16_t bbs_index = 0;
  std::u16string name;
};

struct BootOption {
  uint16_t number = 0;
  std::u16string variable_name;
  Flags<efi::LoadOptionFlag> attributes;
  std::u16string description;
  DevicePath path;
  Bytes further_paths;  // The rest of the path list.
  Bytes optional_data;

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
