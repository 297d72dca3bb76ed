// What the boot menus show: one entry for each boot option, but for a BBS option one for each device of its group.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boot/boot_option.h"

namespace ovi {

enum class EntryOrder { List, BootOrder };

// Whether an option is off by its attributes, as it was last saved, or by the cached order, as it has been edited.
enum class DisabledBy { Attributes, OrderLists };

struct BootMenuEntry {
  const BootOption* option = nullptr;
  size_t device = 0;      // Of a BBS option.
  uint16_t position = 0;  // In list order, whichever order the entry is shown in: what BootMenuBootEntry takes.

  // Nothing for an option that is left out.
  std::optional<std::u16string> Name() const;
  bool IsDisabled(DisabledBy judge) const;
};

std::vector<BootMenuEntry> BootMenuEntries(EntryOrder order);
std::optional<BootMenuEntry> BootMenuFindEntry(size_t position, EntryOrder order);

uint16_t BootMenuGetEntryCount();
// A position past the last entry has no name, and is not disabled.
std::optional<std::u16string> BootMenuGetEntryName(size_t position, EntryOrder order);
bool BootMenuEntryIsDisabled(size_t position, EntryOrder order, DisabledBy judge);

// Writes that count into "BootNowCount", for the forms.
void PublishBootMenuEntryCount();

bool BootOptionIsDisabled(const BootOption& option, DisabledBy judge);
bool LegacyDeviceIsDisabled(const BootOption& option, size_t device, DisabledBy judge);

}  // namespace ovi
