/*
 * Presents the board's disks through the legacy BIOS protocol, though it cannot start any of them.
 * InstallLegacyBios fills one shared table, brings the stored order and the boot options into line
 * with it, and then publishes names and protocol. GetBbsInfo hands out the table itself, so the
 * priorities that a caller writes there are the ones LegacyBoot goes by.
 */
#include "board/legacy_bios.h"

#include <algorithm>

#include "base/format.h"
#include "base/legacy_order.h"
#include "base/text.h"
#include "board/board.h"
#include "board/load_options.h"
#include "platform/board/setup_variables.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/device_path_nodes.h"
#include "platform/uefi/legacy_bios.h"
#include "platform/uefi/text_output.h"

namespace ovi::board {
namespace {

using efi::BbsDeviceType;

constexpr size_t kMaxDisks = 32;
// One page holds the names of all disks: 4096 / 32 leaves 128 bytes for each.
constexpr size_t kNameSize = efi::kPageSize / kMaxDisks;

// The boot options that were made for the groups.
constexpr VariableName kGroupOptionsVariable{u"LegacyOptions", kBoardGuid};
// The variable stores these elements byte for byte, so a change of layout makes stored options
// unreadable.
struct GroupOption {
  BbsDeviceType type;
  uint16_t number;
};

struct Kind {
  BbsDeviceType type;
  std::u16string_view name;
};
constexpr Kind kKinds[] = {{BbsDeviceType::HardDisk, u"Hard Drive"},
                           {BbsDeviceType::CdRom, u"CD/DVD Drive"},
                           {BbsDeviceType::Usb, u"USB Drive"}};

// A disk has the same index in the table and in the names, and the groups refer to it by that
// index.
struct Disks {
  std::vector<efi::BbsEntry> table;
  std::vector<std::u16string> names;
  std::vector<LegacyGroup> groups;
};

Disks& TheDisks() {
  static Disks disks;
  return disks;
}

std::optional<BbsDeviceType> TypeOfDisk(efi::Handle handle) {
  constexpr uint32_t kOpticalBlockSize = 2048;
  const efi::BlockIoMedia& media = *HandleProtocol<efi::BlockIoProtocol>(handle)->media;
  const std::optional<DevicePath> path = DevicePath::OfHandle(handle);
  // Partitions and empty drives are left out, as are disks without a device path.
  if (!path || media.logical_partition || !media.present) return std::nullopt;
  // USB is tested before the block size, so a USB optical drive counts as a USB drive.
  if (path->Find(efi::path::kUsb)) return BbsDeviceType::Usb;
  if (!path->HasAnyOf({efi::path::kSata, efi::path::kAtapi, efi::path::kNvme})) return std::nullopt;
  return media.block_size == kOpticalBlockSize ? BbsDeviceType::CdRom : BbsDeviceType::HardDisk;
}

void ListDisks(Disks& disks) {
  for (const Kind& kind : kKinds) {
    LegacyGroup group{.type = static_cast<uint32_t>(kind.type), .entries = {}};
    for (const efi::Handle handle : LocateHandles<efi::BlockIoProtocol>()) {
      // A disk without a type compares unequal to every kind and is skipped too.
      if (TypeOfDisk(handle) != kind.type || disks.table.size() == kMaxDisks) continue;
      // The index is taken before the entry is added. The name below uses the group's size after
      // it, so numbers start at 1 within each kind.
      group.entries.push_back(static_cast<uint16_t>(disks.table.size()));
      efi::BbsEntry& entry = disks.table.emplace_back();
      entry.priority = efi::kBbsUnprioritized;
      entry.device_type = kind.type;
      entry.handle = handle;
      disks.names.push_back(Format(u"Legacy %s %d", kind.name, group.entries.size()));
    }
    if (!group.entries.empty()) disks.groups.push_back(std::move(group));
  }
}

// The table can point only below 1 MiB. Without memory there, the disks go without names.
void PublishNames(Disks& disks) {
  constexpr efi::PhysicalAddress kRealModeTop = 0xFFFFF;
  constexpr unsigned kParagraphShift = 4;
  // On input this is the highest address allowed, on output the page that was found.
  efi::PhysicalAddress page = kRealModeTop;
  const Status status =
      BootServices().AllocatePages(efi::AllocateType::MaxAddress, efi::MemoryType::BootServicesData, 1, &page);
  if (Failed(status) || page > kRealModeTop) return;
  for (size_t disk = 0; disk < disks.table.size(); ++disk) {
    // A page at 0x9F000 gives segment 0x9F00. Disk 3 has offset 0x180, and the two lead back to
    // 0x9F180. Page alignment means that the shift loses nothing.
    disks.table[disk].description_segment = static_cast<uint16_t>(page >> kParagraphShift);
    disks.table[disk].description_offset = static_cast<uint16_t>(disk * kNameSize);
    const std::string name = ToAscii(disks.names[disk]);
    // The loop runs to the size inclusive, to copy the terminating zero.
    for (size_t i = 0; i <= name.size(); ++i) hardware::WriteMmio8(page + disk * kNameSize + i, name[i]);
  }
}

// A stored group holds the user's order, and is kept for as long as it lists the same disks.
void UpdateLegacyDevOrder(const std::vector<LegacyGroup>& groups) {
  const LegacyOrder stored = ParseLegacyOrder(ReadVariable(efi::kLegacyDevOrderVariable).value_or({}));
  ByteWriter order;
  bool changed = stored.groups.size() != groups.size() || !stored.well_formed;
  for (const LegacyGroup& group : groups) {
    // Only the indices count, in any order: stored 2, 0, 1 matches the found 0, 1, 2, and the
    // stored group is then written back with its order and entries intact.
    const auto same = std::ranges::find_if(stored.groups, [&](const LegacyGroup& old) {
      return old.type == group.type &&
             std::ranges::is_permutation(old.entries, group.entries, {}, BbsIndexOf, BbsIndexOf);
    });
    changed |= same == stored.groups.end();
    (same == stored.groups.end() ? group : *same).AppendTo(order);
  }
  // The groups are found again from the BBS table at the next start.
  if (changed) (void)WriteVariable(efi::kLegacyDevOrderVariable, efi::kVariableStoredBootOnly, order.bytes());
}

// Brings the options to one for each kind that has a group. Options that already fit keep their
// number, and with it their place in the boot order.
void UpdateGroupOptions(const std::vector<LegacyGroup>& groups, std::vector<GroupOption> options) {
  for (const Kind& kind : kKinds) {
    const bool wanted = std::ranges::count(groups, static_cast<uint32_t>(kind.type), &LegacyGroup::type) > 0;
    const auto option = std::ranges::find(options, kind.type, &GroupOption::type);
    if (option != options.end() && !wanted) {
      // The option goes first, because erasing the element invalidates the iterator that holds its
      // number.
      RemoveBootOption(option->number);
      options.erase(option);
    } else if (option == options.end() && wanted) {
      const Bytes node =
          ByteWriter().Write(efi::BbsNode{static_cast<uint16_t>(kind.type), 0}).TerminatedAscii("").Finish();
      const Result<uint16_t> number = AddBootOption(kind.name, DevicePath().With(efi::path::kBbs, node));
      // An option that could not be added is not recorded, so the next start tries again.
      if (number) options.push_back({kind.type, *number});
    }
  }
  // As above: the options are matched with their groups again at the next start.
  (void)WriteVariable(kGroupOptionsVariable, efi::kVariableStoredBootOnly, BytesOfElements(options));
}

Status GetBbsInfo(efi::LegacyBiosProtocol*, uint16_t* channel_count, efi::HddInfo** channels, uint16_t* entry_count,
                  efi::BbsEntry** entries) {
  *channel_count = 0;
  *channels = nullptr;
  *entry_count = static_cast<uint16_t>(TheDisks().table.size());
  *entries = TheDisks().table.data();
  return Status::Success;
}

Status LegacyBoot(efi::LegacyBiosProtocol*, const efi::DevicePathProtocol*, uint32_t, const void*) {
  Disks& disks = TheDisks();
  const auto first =
      std::ranges::min_element(disks.table, {}, [](const efi::BbsEntry& entry) { return entry.priority; });
  // Disks at or above this limit are not to be booted, which includes unprioritized ones. With
  // priorities 1 and 0, the first call takes the second disk, the next call the first, and the
  // third returns NotFound.
  if (first == disks.table.end() || first->priority >= efi::kBbsDoNotBoot) return Status::NotFound;
  // The next call goes on to the next disk.
  first->priority = efi::kBbsUnprioritized;
  const std::u16string& name = disks.names[static_cast<size_t>(first - disks.table.begin())];
  if (auto* const console = SystemTable().con_out) {
    // The failure is also in the status that the caller is given.
    (void)console->OutputString(console, Format(u"%s: this board cannot run a boot sector.\r\n", name).c_str());
  }
  return Status::Unsupported;
}

}  // namespace

Status InstallLegacyBios() {
  const auto setup = ReadVariableAs<efi::SetupVariable>({efi::kSetupVariableName, efi::kSetupVariableGuid});
  const bool enabled = setup && setup->csm_state == efi::kCsmOn;
  const auto options = ElementsOf<GroupOption>(ReadVariable(kGroupOptionsVariable).value_or({}));
  // With legacy support off, the work goes on only if an earlier start has left options to
  // withdraw.
  if (!enabled && options.empty()) return Status::Success;

  Disks& disks = TheDisks();
  if (enabled) ListDisks(disks);
  // When support is off the groups are empty, so these two calls clear the stored order and remove
  // the options.
  UpdateLegacyDevOrder(disks.groups);
  UpdateGroupOptions(disks.groups, options);
  if (!enabled) return Status::Success;

  // From here on the table must not grow, because callers of GetBbsInfo hold a pointer to its
  // elements.
  PublishNames(disks);
  // The protocol is registered by address, so it has to outlive this function.
  static efi::LegacyBiosProtocol bios{};
  bios.LegacyBoot = LegacyBoot;
  bios.GetBbsInfo = GetBbsInfo;
  return InstallProtocol(bios);
}

}  // namespace ovi::board
