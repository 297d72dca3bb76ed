#include "boot/legacy_groups.h"

#include <deque>

#include "boot/boot_menu.h"
#include "boot/launch.h"
#include "boot/legacy_bios.h"
#include "boot/legacy_names.h"
#include "boot/order_edits.h"
#include "boot/order_questions.h"
#include "boot/order_variables.h"
#include "core/exit_commands.h"
#include "core/hii_strings.h"
#include "platform/protocols.h"
#include "platform/uefi/device_path_nodes.h"
#include "tests/boot/load_options_fixture.h"

namespace ovi {
namespace {

using Words = std::vector<uint16_t>;

// Three hard disks with the BBS indexes 0 to 2, a USB drive with the index 3, and a UEFI option.
class LegacyGroupsTest : public LoadOptionsTest {
 protected:
  static constexpr uint16_t kDisksOption = 0;
  static constexpr uint16_t kUsbOption = 1;
  static constexpr uint16_t kUefiOption = 5;
  static constexpr uint16_t kHardDisks = 2;
  static constexpr uint16_t kUsb = 5;

  LegacyGroupsTest() {
    for (bed::Drive*& disk : disks_) disk = &bed::Drive::Attach({.bus = bed::Bus::Sata});
    bed::Drive::Attach({.bus = bed::Bus::Usb});
    PutLoader(kUefiOption, "uefi");
    StartDriver();
    SwitchCsmOn();
    PutOrder({kDisksOption, kUefiOption, kUsbOption});
  }

  static Words Group(uint16_t type, const Words& entries) {
    return Joined({type, 0, static_cast<uint16_t>(2 + 2 * entries.size())}, entries);
  }
  static Words Joined(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }
  static Words DisksThenUsb(const Words& disks) { return Joined(Group(kHardDisks, disks), Group(kUsb, {3})); }

  static void PutGroups(const Words& words) {
    EXPECT_EQ(WriteVariable(efi::kLegacyDevOrderVariable, efi::kVariableStoredBootOnly, BytesOfElements(words)),
              Status::Success);
  }
  static Words StoredGroups() { return ElementsOf<uint16_t>(ReadVariable(efi::kLegacyDevOrderVariable).value_or({})); }
  void ListAsDisabled(size_t disk) {
    EXPECT_EQ(WriteVariable(kDisabledDevsVariable, efi::kVariableStoredBootOnly, disks_[disk]->path().bytes()),
              Status::Success);
  }

  static Words Priorities() {
    Words priorities;
    const BbsInfo bbs = *GetBbsInfo();
    for (const efi::BbsEntry& entry : bbs.entries) priorities.push_back(uint16_t{entry.priority});
    return priorities;
  }

  static Status ChooseDevice(uint16_t place, uint16_t entry) {
    ControlRecord control{.handle = DriverHiiHandle()};
    LegacyGroupQuestionBuildOptions(control, place);
    return Choose(VariableIndex::LegacyDevOrder, control.var_offset, entry);
  }

  bed::Drive* disks_[3];
};

TEST_F(LegacyGroupsTest, GroupsFollowBootOrderAndEachDeviceIsAMenuEntry) {
  PutGroups(Joined(Group(kUsb, {3}), Group(kHardDisks, {2, 0, 1})));
  Load();
  EXPECT_EQ(StoredGroups(), DisksThenUsb({2, 0, 1}));
  EXPECT_EQ(Stored(), (OptionOrder{kDisksOption, kUefiOption, kUsbOption}));
  EXPECT_EQ(ReadVariableAs<uint16_t>(efi::kLegacyGroupCount), 2);
  EXPECT_EQ(ReadVariableAs<uint16_t>(efi::kBootMenuEntryCount), 5);
  EXPECT_EQ(BootMenuGetEntryName(0, EntryOrder::BootOrder), u"USB SATA Device 2 HDD  (64MB)  ");
  EXPECT_EQ(BootMenuGetEntryName(3, EntryOrder::BootOrder), u"uefi");
  EXPECT_EQ(BootMenuFindEntry(3, EntryOrder::BootOrder)->position, 0);
  EXPECT_EQ(BootMenuGetEntryName(5, EntryOrder::BootOrder), std::nullopt);
}

TEST_F(LegacyGroupsTest, ADeviceStaysDisabledOnlyWhileItsPathIsListed) {
  PutGroups(DisksThenUsb({0, 0xFF01, 2}));
  ListAsDisabled(1);
  Load();
  EXPECT_EQ(StoredGroups(), DisksThenUsb({0, 2, 0xFF01}));
  EXPECT_TRUE(BootMenuEntryIsDisabled(2, EntryOrder::BootOrder, DisabledBy::Attributes));
  ListAsDisabled(0);
  Load();
  EXPECT_EQ(StoredGroups(), DisksThenUsb({0, 2, 1}));
}

TEST_F(LegacyGroupsTest, AnOptionWithoutAGroupLeavesBootOrderAndASaveDoesNotTouchIt) {
  PutGroups(Group(kUsb, {3}));
  Load();
  EXPECT_EQ(Stored(), (OptionOrder{kUefiOption, kUsbOption}));
  EXPECT_EQ(NthLegacyGroup(0)->number, kUsbOption);
  const auto before = bed::NvramContents();
  EXPECT_EQ(TheOrderVariables().Save(VariableIndex::BootOrder), Status::Success);
  EXPECT_EQ(TheOrderVariables().Save(VariableIndex::LegacyDevOrder), Status::Success);
  EXPECT_EQ(bed::NvramContents(), before);
}

TEST_F(LegacyGroupsTest, MalformedGroupsAreNeitherUsedNorRewritten) {
  for (const Words& groups : {Words{kHardDisks, 0, 0}, Words{kHardDisks, 0, 8, 0}, Words{kHardDisks, 0, 0xFFFE, 0, 1},
                              Words{kHardDisks, 0, 3, 0, 1}, Words{kHardDisks}}) {
    PutGroups(groups);
    Load();
    EXPECT_FALSE(LegacyGroupIsBootable(*BootOptionFindByNumber(kDisksOption)));
    EXPECT_EQ(BootMenuGetEntryCount(), 1);
    EXPECT_EQ(SaveSetupValues(), Status::Success);
    EXPECT_EQ(StoredGroups(), groups);
    EXPECT_EQ(BootOptionBoot(kUefiOption, Stored()), Status::Success);
  }
  PutGroups(DisksThenUsb({200, 1, 0xFFFF}));
  Load();
  EXPECT_EQ(StoredGroups(), DisksThenUsb({1}));
}

TEST_F(LegacyGroupsTest, PrioritiesFollowTheRunOrTheChosenDevice) {
  PutGroups(DisksThenUsb({2, 0, 0xFF01}));
  ListAsDisabled(1);
  Load();
  const BootOption& disks = *BootOptionFindByNumber(kDisksOption);
  EXPECT_EQ(BbsPrioritiesForBoot(disks, {}), Status::Success);
  EXPECT_EQ(Priorities(), (Words{1, efi::kBbsDoNotBoot, 0, efi::kBbsUnprioritized}));
  EXPECT_EQ(BbsPrioritiesForBoot(disks, Words{kUsbOption, kUefiOption, kDisksOption}), Status::Success);
  EXPECT_EQ(Priorities(), (Words{2, efi::kBbsDoNotBoot, 1, 0}));
  EXPECT_EQ(BbsPrioritiesForDevice(disks, 1), Status::Success);
  EXPECT_EQ(Priorities(), (Words{0, efi::kBbsDoNotBoot, 1, 2}));

  // The bed's legacy BIOS starts no boot sector; what matters is the device that it was handed.
  EXPECT_EQ(BootMenuBootEntry(BootMenuFindEntry(2, EntryOrder::BootOrder)->position), Status::Unsupported);
  EXPECT_TRUE(bed::ConsoleShows(u"Legacy Hard Drive 2")) << bed::ConsoleText();
}

TEST_F(LegacyGroupsTest, EditsAreSavedWithTheGroupsInTheNewBootOrder) {
  Load();
  EXPECT_EQ(Choose(VariableIndex::LegacyDevOrder, LegacyGroup::kHeaderSize, 1), Status::InvalidParameter);
  BootSelectLegacyGroup(0);
  EXPECT_EQ(ChooseDevice(3, 1), Status::InvalidParameter);
  ASSERT_EQ(ChooseDevice(0, kOff), Status::Success);
  ASSERT_EQ(ChooseDevice(0, 2), Status::Success);
  EXPECT_EQ(BootOptionGetName(*CurrentBbsOption()), CurrentBbsOption()->devices[2].name);
  EXPECT_EQ(LegacyOrderGetEntry(LegacyGroup::kHeaderSize + 4, Toward::Previous).value_or(0), 1);
  ASSERT_EQ(Choose(VariableIndex::BootOrder, 0, kUsbOption), Status::Success);

  ASSERT_EQ(SaveSetupValues(), Status::Success);
  const Words saved = Joined(Group(kUsb, {3}), Group(kHardDisks, {2, 1, 0xFF00}));
  EXPECT_EQ(StoredGroups(), saved);
  EXPECT_TRUE(LegacyDeviceIsDisabled(*CurrentBbsOption(), 0, DisabledBy::Attributes));
  EXPECT_FALSE(LegacyDeviceIsDisabled(*CurrentBbsOption(), 2, DisabledBy::Attributes));
  Load();
  EXPECT_EQ(StoredGroups(), saved);
}

TEST_F(LegacyGroupsTest, DefaultsRearrangeTheGroupsTheyKnowAndKeepTheOthers) {
  PutGroups(DisksThenUsb({2, 1, 0}));
  Load();
  const auto after_loading = [](const Words& stored_default) {
    OrderVariables& orders = TheOrderVariables();
    orders.LoadDefault(VariableIndex::LegacyDevOrder,
                       orders.ConvertDefaultLegacyDevOrder(BytesOfElements(stored_default)));
    return ElementsOf<uint16_t>(CurrentValues().Value(VariableIndex::LegacyDevOrder));
  };
  EXPECT_EQ(after_loading(DisksThenUsb({0xFFC8, 1, 7})), DisksThenUsb({2, 1, 0}));
  EXPECT_EQ(after_loading(Group(kHardDisks, {0, 1, 2})), DisksThenUsb({2, 1, 0}));
  EXPECT_EQ(after_loading(Joined(Group(kUsb, {9}), Group(kHardDisks, {0, 1, 0xFF02}))), DisksThenUsb({0, 1, kOff}));
}

TEST_F(LegacyGroupsTest, DevicesAreNamedByTheirDescriptionOrElseTheirPath) {
  const efi::MacNode mac = {{0x52, 0x54, 0x00, 0x12, 0x34, 0xAB, 0xFF}, efi::MacNode::kEthernet};
  const DevicePath secondary_master = DevicePath().With(efi::path::kAtapi, BytesOf(efi::AtapiNode{1, 0, 0}));
  const std::vector<DevicePath> paths = {secondary_master, secondary_master,
                                         DevicePath().With(efi::path::kMac, BytesOf(mac)), secondary_master};
  std::vector<efi::BbsEntry> table(paths.size() + 2);
  for (size_t i = 0; i < paths.size(); ++i) {
    efi::Handle handle = nullptr;
    static std::deque<DevicePath> installed;
    EXPECT_EQ(InstallProtocol(
                  handle,
                  *installed.emplace_back(DevicePath().With(efi::path::kController, BytesOf(i)).With(paths[i])).get()),
              Status::Success);
    table[i].handle = handle;
    table[i].device_type = efi::BbsDeviceType::HardDisk;
  }
  table[5].description_segment = 0xE000;
  table[5].description_offset = 2;
  for (uint64_t i = 0; i < 80; ++i) bed::Hardware().memory[0xE0002 + i] = 'x';
  efi::HddInfo channel{};
  channel.drives[0].sata_capabilities = 0x0004;
  const BbsInfo bbs{{&channel, 1}, table};

  const std::u16string expected[] = {u"Secondary Master HDD", u"SATA 2 HDD",      u"Mac: 5254001234AB HDD",
                                     u"Secondary Master HDD", u"Unknown Unknown", std::u16string(50, u'x')};
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(LegacyDeviceName(bbs, i), expected[i]);
}

}  // namespace
}  // namespace ovi
