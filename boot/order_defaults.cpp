#include "boot/order_defaults.h"

#include <algorithm>

#include "base/containers.h"
#include "base/legacy_order.h"
#include "boot/boot_option_list.h"
#include "boot/legacy_bios.h"

namespace ovi {
namespace {

bool StartsWithUsbDevice(const LegacyGroup& group, const BbsInfo& bbs) {
  using namespace efi::path;
  const auto path = group.entries.empty() ? std::nullopt : bbs.PathOf(BbsIndexOf(group.entries.front()));
  return path && path->HasAnyOf({kUsb, kUsbClass, kUsbWwid});
}

// USB drives count as hard disks, but have a group of their own.
bool AreCounterparts(const LegacyGroup& first, const LegacyGroup& second, const BbsInfo& bbs) {
  return first.type == second.type && (first.type != static_cast<uint32_t>(efi::BbsDeviceType::HardDisk) ||
                                       StartsWithUsbDevice(first, bbs) == StartsWithUsbDevice(second, bbs));
}

bool HoldsTheDevicesOf(const LegacyGroup& group, const BootOption& option) {
  return std::ranges::is_permutation(group.entries, option.devices, {}, BbsIndexOf, &LegacyDeviceEntry::bbs_index);
}

bool IsMissing(const BootOption* option, const OptionOrder& order) {
  return option && !option->dropped && !Contains(order, option->number);
}

}  // namespace

void AppendMissingOptions(const LoadOptionList& list, OptionOrder& order) {
  size_t disabled = 0;
  for (const BootOption& option : list) {
    if (!IsMissing(&option, order)) continue;
    if (option.active() || option.hidden()) {
      order.push_back(option.number);
    } else {
      ++disabled;
    }
  }
  order.resize(order.size() + disabled, list.disabled_number());
}

OptionOrder FitDefaultOrder(const LoadOptionList& list, const OptionOrder& default_order) {
  OptionOrder order;
  for (const uint16_t number : default_order) {
    if (IsMissing(list.Find(number), order)) order.push_back(number);
  }
  AppendMissingOptions(list, order);
  return order;
}

Bytes ConvertDefaultLegacyDevOrder(ByteSpan stored_default) {
  const Result<BbsInfo> bbs = GetBbsInfo();
  const Bytes current = ReadVariable(efi::kLegacyDevOrderVariable).value_or({});
  const LegacyOrder defaults = ParseLegacyOrder(stored_default);
  if (!bbs || current.size() != stored_default.size() || !defaults.well_formed) return {};

  ByteWriter converted;
  for (const LegacyGroup& group : ParseLegacyOrder(current).groups) {
    const auto counterpart = std::ranges::find_if(
        defaults.groups, [&](const LegacyGroup& candidate) { return AreCounterparts(group, candidate, *bbs); });
    if (counterpart != defaults.groups.end()) counterpart->AppendTo(converted);
  }
  return converted.size() == current.size() ? converted.Finish() : current;
}

// The groups already lie as the stored BootOrder has their options, so each is changed where it is. One that the source
// lacks stays as it is.
void OrderLegacyGroupsByBootOrder(Bytes& cached, ByteSpan source) {
  const LegacyOrder defaults = ParseLegacyOrder(source);
  if (!defaults.well_formed) return;
  for (const BootOption& option : BootOptions()) {
    std::optional<LegacyGroup> group = LegacyGroupAt(cached, option.group_offset);
    if (!group || group->entries.size() != option.devices.size()) continue;
    const auto match = std::ranges::find_if(defaults.groups, [&](const LegacyGroup& candidate) {
      return candidate.type == group->type && HoldsTheDevicesOf(candidate, option);
    });
    if (match == defaults.groups.end()) continue;
    group->entries = match->entries;
    group->StoreIn(cached);
  }
}

}  // namespace ovi
