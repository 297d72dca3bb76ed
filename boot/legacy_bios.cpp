#include "boot/legacy_bios.h"

#include "base/legacy_order.h"
#include "boot/boot_option_list.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

// Hands out the boot priorities 0, 1, 2 and so on.
class BbsRanking {
 public:
  // Takes back the ranks of an earlier boot.
  explicit BbsRanking(const BbsInfo& bbs) : bbs_(bbs) {
    for (efi::BbsEntry& entry : bbs_.entries) {
      if (entry.priority < efi::kBbsDoNotBoot) entry.priority = efi::kBbsUnprioritized;
    }
  }

  void Rank(efi::BbsEntry& entry) { entry.priority = next_++; }

  // Bars the group's disabled devices, and ranks those of its enabled ones that are `eligible`.
  void RankGroup(const BootOption* option, bool (*eligible)(uint16_t priority)) {
    const std::optional<LegacyGroup> group = option ? LegacyGroupAt(order_, option->group_offset) : std::nullopt;
    if (!group) return;
    for (const LegacyDeviceEntry& device : option->devices) {
      efi::BbsEntry* const entry = bbs_.Entry(device.bbs_index);
      // The first rank is the user's own choice, which holds for a disabled device too.
      if (entry && entry->priority != 0 && !group->HasEnabled(device.bbs_index)) entry->priority = efi::kBbsDoNotBoot;
    }
    for (const uint16_t index : group->entries) {
      efi::BbsEntry* const entry = IsEnabledEntry(index) ? bbs_.Entry(index) : nullptr;
      if (entry && eligible(entry->priority)) Rank(*entry);
    }
  }

 private:
  BbsInfo bbs_;
  Bytes order_ = ReadVariable(efi::kLegacyDevOrderVariable).value_or({});
  uint16_t next_ = 0;
};

bool IsNeitherFirstNorBarred(uint16_t priority) { return priority != 0 && priority != efi::kBbsDoNotBoot; }
bool IsUnprioritized(uint16_t priority) { return priority == efi::kBbsUnprioritized; }

}  // namespace

efi::LegacyBiosProtocol* LegacyBiosLocate() {
  static efi::LegacyBiosProtocol* bios = nullptr;
  if (!bios) bios = LocateProtocol<efi::LegacyBiosProtocol>();
  return bios;
}

Status LegacyBoot(const DevicePath* bbs_path) {
  efi::LegacyBiosProtocol* const bios = LegacyBiosLocate();
  return bios ? bios->LegacyBoot(bios, bbs_path ? bbs_path->get() : nullptr, 0, nullptr) : Status::NotFound;
}

std::optional<DevicePath> BbsInfo::PathOf(size_t index) const {
  const efi::BbsEntry* const entry = Entry(index);
  return entry && entry->handle ? DevicePath::OfHandle(entry->handle) : std::nullopt;
}

Result<BbsInfo> GetBbsInfo() {
  efi::LegacyBiosProtocol* const bios = LegacyBiosLocate();
  if (!bios) return Status::NotFound;
  uint16_t channel_count = 0;
  uint16_t entry_count = 0;
  efi::HddInfo* channels = nullptr;
  efi::BbsEntry* entries = nullptr;
  const Status status = bios->GetBbsInfo(bios, &channel_count, &channels, &entry_count, &entries);
  if (Failed(status)) return status;
  BbsInfo info;
  if (channels) info.channels = {channels, channel_count};
  if (entries) info.entries = {entries, entry_count};
  return info;
}

Status BbsPrioritiesForBoot(const BootOption& option, std::span<const uint16_t> run) {
  const Result<BbsInfo> bbs = GetBbsInfo();
  if (!bbs) return bbs.status();
  BbsRanking ranking(*bbs);
  if (run.empty()) ranking.RankGroup(&option, IsNeitherFirstNorBarred);
  for (const uint16_t number : run) ranking.RankGroup(BootOptionFindByNumber(number), IsNeitherFirstNorBarred);
  return Status::Success;
}

Status BbsPrioritiesForDevice(const BootOption& option, size_t device) {
  const Result<BbsInfo> bbs = GetBbsInfo();
  if (!bbs) return bbs.status();
  efi::BbsEntry* const chosen = device < option.devices.size() ? bbs->Entry(option.devices[device].bbs_index) : nullptr;
  if (!chosen) return Status::InvalidParameter;
  BbsRanking ranking(*bbs);
  ranking.Rank(*chosen);
  for (const uint16_t number : BootOptions().StoredOrder()) {
    ranking.RankGroup(BootOptionFindByNumber(number), IsUnprioritized);
  }
  return Status::Success;
}

}  // namespace ovi
