#include "boot/legacy_groups.h"

#include <algorithm>

#include "base/containers.h"
#include "boot/boot_option_list.h"
#include "boot/legacy_bios.h"
#include "boot/legacy_names.h"
#include "core/status_codes.h"
#include "core/variables/variable_cache.h"
#include "resources/strings/boot.h"

namespace ovi {
namespace {

std::optional<uint16_t> current_group_number;

bool IsOfType(const LegacyGroup& group, std::optional<efi::BbsDeviceType> type) {
  return type && group.type == static_cast<uint32_t>(*type);
}

// Where there are several groups of one type, an option names the first device of its own in a second path.
bool BbsOptionMatchesGroup(const BootOption& option, const LegacyGroup& group, const BbsInfo& bbs) {
  if (group.entries.empty() || !IsOfType(group, option.BbsType())) return false;
  const std::optional<DevicePath> first_device = bbs.PathOf(BbsIndexOf(group.entries.front()));
  return option.further_paths.empty() || !first_device || DevicePath::Parse(option.further_paths) == first_device ||
         static_cast<uint32_t>(first_device->get()->kind.type) == group.type;
}

// A device without a path cannot be listed, so it is given the benefit of the doubt.
bool IsInDisabledDevs(const std::optional<DevicePath>& device) {
  if (!device) return true;
  const Bytes listed = ReadVariable(kDisabledDevsVariable).value_or({});
  ByteSpan rest = listed;
  while (const std::optional<DevicePath> path = DevicePath::Parse(rest)) {
    if (path == device) return true;
    rest = rest.subspan(path->bytes().size());
  }
  return false;
}

// A disabled entry may by now stand for another device, which nobody has disabled.
void ReviewDisabledEntries(LegacyGroup& group, const BbsInfo& bbs) {
  const bool network = IsOfType(group, efi::BbsDeviceType::EmbeddedNetwork);
  for (uint16_t& entry : group.entries) {
    if (IsEnabledEntry(entry)) continue;
    if (network || !IsInDisabledDevs(bbs.PathOf(BbsIndexOf(entry)))) entry = BbsIndexOf(entry);
  }
  BringToFront(group.entries, IsEnabledEntry);
}

struct Pairing {
  BootOption* option;
  std::optional<LegacyGroup> group;
};

// The options of BootOrder, each BBS option with its group. Nothing when a group may lie in a malformed part.
std::optional<std::vector<Pairing>> PairOptionsWithGroups(const OptionOrder& numbers, LegacyOrder order,
                                                          const BbsInfo& bbs) {
  for (LegacyGroup& group : order.groups) {
    std::erase_if(group.entries, [&bbs](uint16_t entry) { return !bbs.Entry(BbsIndexOf(entry)); });
  }
  std::vector<Pairing> pairings;
  for (const uint16_t number : numbers) {
    BootOption* const option = BootOptionFindByNumber(number);
    if (!option) continue;
    const auto match = std::ranges::find_if(
        order.groups, [&](const LegacyGroup& group) { return BbsOptionMatchesGroup(*option, group, bbs); });
    if (match != order.groups.end()) {
      pairings.push_back({option, std::move(*match)});
      order.groups.erase(match);
    } else if (option->IsBbs() && !order.well_formed) {
      return std::nullopt;
    } else {
      pairings.push_back({option, std::nullopt});
    }
  }
  return pairings;
}

void AttachGroup(BootOption& option, LegacyGroup& group, const BbsInfo& bbs, ByteWriter& order) {
  ReviewDisabledEntries(group, bbs);
  option.group_offset = order.size();
  option.devices.clear();
  for (const uint16_t entry : group.entries) {
    option.devices.push_back({BbsIndexOf(entry), LegacyDeviceName(bbs, BbsIndexOf(entry))});
  }
  group.AppendTo(order);
}

void PublishGroupCount(uint16_t count) {
  // The counts are for the board's forms, which show no groups when they are missing.
  (void)WriteVariable(efi::kLegacyGroupCount, efi::kVariableBootServiceAccess, BytesOf(count));
  (void)WriteVariable(efi::kLegacyDeviceCount, efi::kVariableBootServiceAccess, BytesOf(uint16_t{0}));
}

}  // namespace

void RebuildLegacyGroups() {
  const Result<BbsInfo> bbs = GetBbsInfo();
  if (!bbs) return;
  uint32_t attributes = 0;
  const Result<Bytes> stored = ReadVariable(efi::kLegacyDevOrderVariable, &attributes);
  const OptionOrder numbers = BootOptions().StoredOrder();
  if (!stored || numbers.empty()) return PublishGroupCount(0);
  std::optional<std::vector<Pairing>> pairings = PairOptionsWithGroups(numbers, ParseLegacyOrder(*stored), *bbs);
  if (!pairings) return;

  ByteWriter groups;
  OptionOrder kept;
  uint16_t group_count = 0;
  for (auto& [option, group] : *pairings) {
    option->dropped = option->IsBbs() && !group;
    if (!option->dropped) kept.push_back(option->number);
    if (!group) continue;
    AttachGroup(*option, *group, *bbs, groups);
    ++group_count;
  }
  // The groups in memory are right either way, and are built again from the BBS table at the next start.
  TraceIfFailed(WriteVariable(efi::kLegacyDevOrderVariable, attributes, groups.bytes()),
                "LegacyDevOrder could not be written: %r\n");
  TraceIfFailed(WriteVariable(efi::kBootOrderVariable, efi::kVariableStored, BytesOfElements(kept)),
                "BootOrder could not be written: %r\n");
  PublishGroupCount(group_count);
}

std::optional<LegacyGroup> CachedLegacyGroup(const BootOption& option) {
  return LegacyGroupAt(VarGetCachedOrNvram(VariableIndex::LegacyDevOrder), option.group_offset);
}

bool LegacyGroupIsBootable(const BootOption& option) {
  const std::optional<LegacyGroup> group = CachedLegacyGroup(option);
  return group && !group->entries.empty() && IsEnabledEntry(group->entries.front());
}

std::optional<std::u16string> GetLegacyDevOrderName(const BootOption& option) {
  const std::optional<LegacyGroup> group = CachedLegacyGroup(option);
  if (!group) return std::nullopt;
  if (group->entries.empty()) return option.description;
  if (!IsEnabledEntry(group->entries.front())) return u"Disabled in BBS Order";
  const auto first = std::ranges::find(option.devices, group->entries.front(), &LegacyDeviceEntry::bbs_index);
  return first != option.devices.end() ? first->name : option.description;
}

// The forms count the groups, so an option that has none takes no place among them.
const BootOption* NthLegacyGroup(size_t n) {
  for (const BootOption& option : BootOptions()) {
    if (option.group_offset && !IsLeftOut(option) && n-- == 0) return &option;
  }
  return nullptr;
}

StringToken LegacyGroupTitle(const BootOption& option) {
  using Type = efi::BbsDeviceType;
  switch (option.BbsType().value_or(Type{})) {
    case Type::Floppy:
      return StringId::FloppyPriorities;
    case Type::HardDisk:
      return option.description == u"USB" ? StringId::UsbPriorities : StringId::HardDrivePriorities;
    case Type::CdRom:
      return StringId::CdRomPriorities;
    case Type::Pcmcia:
      return StringId::PcmciaPriorities;
    case Type::Usb:
      return StringId::UsbPriorities;
    case Type::EmbeddedNetwork:
      return StringId::NetworkPriorities;
    case Type::Bev:
      return StringId::BevPriorities;
  }
  return StringId::UnknownDevicePriorities;
}

void BootSelectLegacyGroup(size_t n) {
  if (const BootOption* option = NthLegacyGroup(n)) current_group_number = option->number;
}

const BootOption* CurrentBbsOption() {
  return current_group_number ? BootOptionFindByNumber(*current_group_number) : nullptr;
}

void PublishCurrentLegacyGroup() {
  if (const BootOption* option = CurrentBbsOption()) {
    // The count is a model variable of two bytes, so the cache cannot refuse it.
    (void)VarSetNumber(VariableIndex::LegacyDeviceCount, 0, sizeof(uint16_t), option->devices.size());
  }
}

}  // namespace ovi
