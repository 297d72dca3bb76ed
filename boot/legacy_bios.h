// The BBS table and the boot priorities in it.
#pragma once

#include <optional>
#include <span>

#include "boot/boot_option.h"

namespace ovi {

// Null on a platform that boots only UEFI images.
efi::LegacyBiosProtocol* LegacyBiosLocate();

// Without a path, the legacy BIOS goes by its table alone.
Status LegacyBoot(const DevicePath* bbs_path);

// The legacy BIOS's own tables, not copies.
struct BbsInfo {
  std::span<const efi::HddInfo> channels;
  std::span<efi::BbsEntry> entries;

  // Null for an index outside the table.
  efi::BbsEntry* Entry(size_t index) const { return index < entries.size() ? &entries[index] : nullptr; }
  std::optional<DevicePath> PathOf(size_t index) const;
};

Result<BbsInfo> GetBbsInfo();

// Ranks the enabled devices of the BBS options in `run`, or without a run those of `option` alone.
Status BbsPrioritiesForBoot(const BootOption& option, std::span<const uint16_t> run);

// Ranks one device of the option's group first, and then the groups in BootOrder's order.
Status BbsPrioritiesForDevice(const BootOption& option, size_t device);

}  // namespace ovi
