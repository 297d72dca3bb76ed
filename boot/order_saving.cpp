#include "boot/order_saving.h"

#include <algorithm>

#include "base/containers.h"
#include "boot/boot_option_list.h"
#include "boot/legacy_bios.h"
#include "boot/legacy_groups.h"
#include "core/announcements.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

enum class Announce : bool { No, Yes };

// A variable that exists keeps its attributes, since the firmware refuses to change them.
Status WriteIfChanged(const VariableName& variable, uint32_t new_attributes, ByteSpan value, Announce announce) {
  uint32_t attributes = 0;
  const Result<Bytes> stored = ReadVariable(variable, &attributes);
  if (SameBytes(stored.value_or({}), value)) return Status::Success;
  if (announce == Announce::Yes) AnnounceEvent(announcement::kBootOrderChanged);
  return WriteVariable(variable, stored ? attributes : new_attributes, value);
}

// Whether the user has switched the option off. A hidden option, or one that was dropped, is missing for other reasons.
bool IsSwitchedOff(const BootOption& option, const OptionOrder& cached) {
  return !option.hidden() && !option.dropped && !Contains(cached, option.number);
}

// The stored option is patched, not rebuilt: its description in memory has been added to.
Status SetActive(BootOption& option, bool active) {
  auto attributes = option.attributes;
  attributes.Set(efi::LoadOptionFlag::Active, active);
  Result<Bytes> stored = ReadVariable(option.variable());
  if (!stored && stored.status() != Status::NotFound && attributes != option.attributes) return stored.status();
  if (stored && stored->size() >= sizeof(efi::LoadOptionHeader)) {
    WriteAt(*stored, offsetof(efi::LoadOptionHeader, attributes), attributes.bits());
    const Status status = WriteIfChanged(option.variable(), efi::kVariableStored, *stored, Announce::No);
    if (Failed(status)) return status;
  }
  option.attributes = attributes;
  return Status::Success;
}

// The stored form of the order names the options that are off, in list order.
OptionOrder WithNumbersForMarkers(const LoadOptionList& list, const OptionOrder& cached) {
  OptionOrder order = cached;
  for (const BootOption& option : list) {
    const auto marker = std::ranges::find(order, list.disabled_number());
    if (marker != order.end() && IsSwitchedOff(option, cached)) *marker = option.number;
  }
  return order;
}

// The new LegacyDevOrder, in its cached and in its stored form.
class LegacyOrderWriter {
 public:
  explicit LegacyOrderWriter(const BbsInfo& bbs) : bbs_(bbs) {}

  void Add(LegacyGroup group, BootOption* option) {
    if (option) new_offsets_.emplace_back(option, cached_.size());
    group.AppendTo(cached_);
    if (option) NameDisabledDevices(group, *option);
    group.AppendTo(stored_);
  }

  Status Write() {
    // First, because the next boot enables every device that this list lacks.
    const Status listed =
        WriteIfChanged(kDisabledDevsVariable, efi::kVariableStoredBootOnly, disabled_paths_.bytes(), Announce::No);
    const Status status =
        WriteIfChanged(efi::kLegacyDevOrderVariable, efi::kVariableStored, stored_.bytes(), Announce::Yes);
    if (Failed(status)) return status;
    // The offsets serve the stored and the cached order alike, so the three change together.
    for (const auto& [option, offset] : new_offsets_) option->group_offset = offset;
    *CurrentValues().Entry(VariableIndex::LegacyDevOrder) = cached_.Finish();
    return listed;
  }

 private:
  void NameDisabledDevices(LegacyGroup& group, const BootOption& option) {
    for (const LegacyDeviceEntry& device : option.devices) {
      if (group.HasEnabled(device.bbs_index)) continue;
      if (const std::optional<DevicePath> path = bbs_.PathOf(device.bbs_index)) disabled_paths_.Append(path->bytes());
      const auto marker = std::ranges::find(group.entries, DisabledBootNumber());
      if (marker != group.entries.end()) *marker = DisabledEntry(device.bbs_index);
    }
  }

  BbsInfo bbs_;
  ByteWriter cached_;
  ByteWriter stored_;
  ByteWriter disabled_paths_;
  std::vector<std::pair<BootOption*, size_t>> new_offsets_;
};

BootOption* OptionOfGroup(const LegacyGroup& group) {
  for (BootOption& option : BootOptions()) {
    if (option.group_offset == group.offset) return &option;
  }
  return nullptr;
}

}  // namespace

Status SaveOptionOrder(LoadOptionList& list) {
  if (!list.complete()) return Status::Success;
  const Bytes* const entry = CurrentValues().Entry(list.kind().order_index);
  if (!entry) return Status::NotReady;
  const OptionOrder cached = ElementsOf<uint16_t>(*entry);

  Status result = Status::Success;
  const auto note = [&result](Status status) {
    if (Succeeded(result)) result = status;
  };
  for (BootOption& option : list) {
    if (!option.hidden() && !option.dropped) note(SetActive(option, !IsSwitchedOff(option, cached)));
  }
  const auto announce = static_cast<Announce>(list.kind().order_index == VariableIndex::BootOrder);
  note(WriteIfChanged(list.kind().order, efi::kVariableStored, BytesOfElements(WithNumbersForMarkers(list, cached)),
                      announce));
  note(list.CommitDeletions());
  return result;
}

Status SaveBootOrderVariables() {
  const OptionOrder numbers = BootOptions().StoredOrder();
  const Result<BbsInfo> bbs = GetBbsInfo();
  LegacyOrder cached = ParseLegacyOrder(CurrentValues().Value(VariableIndex::LegacyDevOrder));
  // Without an option that owns a group, nothing can have been edited, and nobody knows what the markers stand for.
  const bool has_groups = std::ranges::any_of(cached.groups, OptionOfGroup);
  if (!BootOptions().complete() || numbers.empty() || !bbs || !has_groups) return Status::Success;
  if (!cached.well_formed) return Status::VolumeCorrupted;

  // A group whose option BootOrder does not name goes to the back.
  std::ranges::sort(cached.groups, {}, [&numbers](const LegacyGroup& group) {
    const BootOption* const option = OptionOfGroup(group);
    const auto place = option ? std::ranges::find(numbers, option->number) : numbers.end();
    return std::pair(place - numbers.begin(), group.offset);
  });
  LegacyOrderWriter writer(*bbs);
  for (const LegacyGroup& group : cached.groups) writer.Add(group, OptionOfGroup(group));
  return writer.Write();
}

}  // namespace ovi
