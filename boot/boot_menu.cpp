#include "boot/boot_menu.h"

#include <algorithm>

#include "base/containers.h"
#include "boot/boot_option_list.h"
#include "boot/legacy_groups.h"
#include "platform/board/browser_variables.h"

namespace ovi {
namespace {

std::vector<BootMenuEntry> EntriesInListOrder() {
  std::vector<BootMenuEntry> entries;
  for (const BootOption& option : BootOptions()) {
    const size_t count = option.IsBbs() ? option.devices.size() : 1;
    for (size_t device = 0; device < count; ++device) {
      entries.push_back({&option, device, static_cast<uint16_t>(entries.size())});
    }
  }
  return entries;
}

}  // namespace

std::optional<std::u16string> BootMenuEntry::Name() const {
  if (IsLeftOut(*option)) return std::nullopt;
  return option->IsBbs() ? option->devices[device].name : option->description;
}

bool BootMenuEntry::IsDisabled(DisabledBy judge) const {
  return option->IsBbs() ? LegacyDeviceIsDisabled(*option, device, judge) : BootOptionIsDisabled(*option, judge);
}

std::vector<BootMenuEntry> BootMenuEntries(EntryOrder order) {
  std::vector<BootMenuEntry> entries = EntriesInListOrder();
  if (order == EntryOrder::List) return entries;

  // The cached order does not name the disabled options, so they rank behind all others.
  const OptionOrder numbers = BootOptions().CachedOrder();
  const auto rank = [&numbers](const BootMenuEntry& entry) {
    return std::pair(std::ranges::find(numbers, entry.option->number) - numbers.begin(), entry.position);
  };
  std::ranges::sort(entries, {}, rank);
  return entries;
}

std::optional<BootMenuEntry> BootMenuFindEntry(size_t position, EntryOrder order) {
  const std::vector<BootMenuEntry> entries = BootMenuEntries(order);
  return position < entries.size() ? std::optional(entries[position]) : std::nullopt;
}

uint16_t BootMenuGetEntryCount() { return static_cast<uint16_t>(EntriesInListOrder().size()); }

std::optional<std::u16string> BootMenuGetEntryName(size_t position, EntryOrder order) {
  const std::optional<BootMenuEntry> entry = BootMenuFindEntry(position, order);
  return entry ? entry->Name() : std::nullopt;
}

bool BootMenuEntryIsDisabled(size_t position, EntryOrder order, DisabledBy judge) {
  if (order == EntryOrder::BootOrder && BootOptions().CachedOrder().empty()) return true;
  const std::optional<BootMenuEntry> entry = BootMenuFindEntry(position, order);
  return entry && entry->IsDisabled(judge);
}

void PublishBootMenuEntryCount() {
  // The count is for the board's own menu code, which counts the entries itself when it is missing.
  (void)WriteVariable(efi::kBootMenuEntryCount, efi::kVariableBootServiceAccess, BytesOf(BootMenuGetEntryCount()));
}

bool BootOptionIsDisabled(const BootOption& option, DisabledBy judge) {
  return judge == DisabledBy::Attributes ? !option.active() : !Contains(BootOptions().CachedOrder(), option.number);
}

// The group may have been rearranged since the devices were listed, so a device is sought by its index, not its place.
bool LegacyDeviceIsDisabled(const BootOption& option, size_t device, DisabledBy judge) {
  if (device >= option.devices.size() || BootOptionIsDisabled(option, judge)) return true;
  const std::optional<LegacyGroup> group = CachedLegacyGroup(option);
  return !group || !group->HasEnabled(option.devices[device].bbs_index);
}

}  // namespace ovi
