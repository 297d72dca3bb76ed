#include "boot/boot_option_list.h"

#include "board/board.h"
#include "boot/boot_flow.h"
#include "boot/key_options.h"
#include "platform/firmware.h"
#include "tests/bed/machine.h"
#include "tests/boot/load_options_fixture.h"

namespace ovi {
namespace {

using BootOptionListTest = LoadOptionsTest;

uint16_t Counter(const VariableName& variable) { return ReadVariableAs<uint16_t>(variable).value_or(0xDEAD); }

TEST_F(BootOptionListTest, OrderGetsEveryOptionOnceWithTheInactiveOnesLast) {
  PutLoader(1, "one", kInactive);
  PutLoader(2, "two");
  PutLoader(3, "three");
  PutOrder({1, 3, 9, 3, 3, 3});
  PutVariable(u"Driver0007", EncodeLoadOption(kActive, u"driver", LoaderDrive().path()));
  StartDriver();
  Load();

  EXPECT_EQ(Stored(), (OptionOrder{3, 2, 1}));
  EXPECT_EQ(Cached(), (OptionOrder{3, 2, kOff}));
  EXPECT_EQ(DriverOptions().StoredOrder(), OptionOrder{7});
  EXPECT_EQ(Counter(BootOptions().kind().count), 3);
  EXPECT_EQ(Counter(DriverOptions().kind().count), 1);
}

// Neither the order that was there nor the driver order that never was is an error to delete.
TEST_F(BootOptionListTest, WithoutOptionsTheOrderIsDeleted) {
  PutOrder({4});
  StartDriver();
  Load();
  EXPECT_FALSE(ReadVariable(efi::kBootOrderVariable));
  EXPECT_EQ(Counter(BootOptions().kind().count), 0);
  EXPECT_EQ(bed::DebugOutput().find("could not be written"), std::string::npos) << bed::DebugOutput();
}

TEST_F(BootOptionListTest, AListingThatBreaksOffLosesNothingOfTheOrder) {
  PutLoader(1, "one");
  PutLoader(2, "two");
  PutOrder({2, 1});
  StartDriver();
  bed::FailCall(bed::Call::GetNextVariableName, Status::DeviceError, {.skip = 1, .times = SIZE_MAX / 2});
  Load();
  EXPECT_EQ(Stored(), (OptionOrder{2, 1}));
}

TEST_F(BootOptionListTest, TakesOnlyGlobalVariablesWithFourHexDigitsAndEachNumberOnce) {
  const auto option = [&](std::u16string_view text) { return EncodeLoadOption(kActive, text, LoaderDrive().path()); };
  for (const auto name : {u"BOOT000B", u"boot000a", u"Boot000A", u"Boot00G1", u"Boot001", u"Boot00011"}) {
    PutVariable(name, option(name));
  }
  EXPECT_EQ(WriteVariable({u"Boot000A", board::kBoardGuid}, efi::kVariableStored, option(u"foreign")), Status::Success);
  EXPECT_EQ(WriteVariable({u"Boot000C", board::kBoardGuid}, efi::kVariableStored, option(u"foreign")), Status::Success);
  StartDriver();
  Load();

  ASSERT_EQ(BootOptions().size(), 2u);
  EXPECT_EQ(BootOptionFindByNumber(0xA)->description, u"Boot000A");
  EXPECT_EQ(BootOptionFindByNumber(0xB)->description, u"BOOT000B");
}

TEST_F(BootOptionListTest, MalformedOptionsAreSkipped) {
  const Bytes good = EncodeLoadOption(kActive, u"good", LoaderDrive().path(), Bytes{1, 2, 3});
  for (size_t size = 0; size < good.size() - 3; ++size) EXPECT_FALSE(ParseBootOption(0, Slice(good, 0, size))) << size;
  const size_t first_node_length = sizeof(efi::LoadOptionHeader) + sizeof(u"good") + 2;
  uint16_t number = 1;
  for (const uint16_t length : {0, 3, 0x7000}) {
    Bytes bad = good;
    WriteAt(bad, first_node_length, length);
    PutVariable(BootOptions().VariableNameOf(number++), bad);
  }
  PutVariable(u"Boot0009", good);
  StartDriver();
  Load();

  EXPECT_EQ(Stored(), OptionOrder{9});
  EXPECT_EQ(BootOptionFindByNumber(9)->optional_data, (Bytes{1, 2, 3}));
}

TEST_F(BootOptionListTest, DisabledNumberIsOneThatNoOptionHas) {
  PutLoader(0xFFFE, "a");
  PutLoader(0xFFFF, "b", kInactive);
  StartDriver();
  Load();
  EXPECT_EQ(Cached(), (OptionOrder{0xFFFE, 0xFFFD}));
  EXPECT_EQ(DisabledDriverNumber(), 0xFFFF);
}

TEST_F(BootOptionListTest, DiskOptionsGetTheSizeOfTheirMedium) {
  const bed::Drive& disk = bed::Drive::Attach({.bus = bed::Bus::Sata, .capacity = uint64_t{1'953'525'168} * 512});
  PutOption(1, u"Disk   ", disk.path().WithFile(u"\\a.efi"));
  StartDriver();
  Load();
  EXPECT_EQ(BootOptionFindByNumber(1)->description, u"Disk (953869MB) ");
}

TEST_F(BootOptionListTest, FastBootLoadsOnlyTheFirstOptionAndWritesNothing) {
  PutLoader(1, "one");
  PutLoader(2, "two");
  PutOrder({2, 7});
  StartDriver();
  WriteBootFlowVariable(BootFlowCode::ReturnToCaller);
  Load();

  ASSERT_EQ(BootOptions().size(), 1u);
  EXPECT_EQ(BootOptions()[0].number, 2);
  EXPECT_EQ(Stored(), (OptionOrder{2, 7}));
}

TEST_F(BootOptionListTest, HiddenOptionsGoBackOnlyWhenTheBoardHidesThem) {
  PutLoader(1, "hidden", {efi::LoadOptionFlag::Active, efi::LoadOptionFlag::Hidden});
  PutLoader(2, "shown");
  StartDriver();
  Load();
  EXPECT_EQ(Stored(), (OptionOrder{1, 2}));
  HideHiddenOptions() = true;
  Load();
  EXPECT_EQ(Stored(), (OptionOrder{2, 1}));
}

TEST_F(BootOptionListTest, KeyOptionsNeedAWholeVariableAndTheChecksumOfTheirOption) {
  PutLoader(3, "three");
  const Bytes option = *ReadVariable({u"Boot0003", efi::kGlobalVariableGuid});
  uint32_t crc = 0;
  EXPECT_EQ(BootServices().CalculateCrc32(option.data(), option.size(), &crc), Status::Success);
  const auto header = [](uint32_t keys, uint32_t modifiers, uint32_t checksum) {
    return std::move(ByteWriter().U32(keys << 30 | modifiers).U32(checksum).U16(3));
  };
  PutVariable(u"Key0000", header(1, efi::KeyOptionHeader::kAlt, crc).U16(0).U16('a').bytes());
  PutVariable(u"Key0001", header(2, 0, crc).U16(0xEEEE).U16(0x10).U16(0).U16(0x03).U16(0).bytes());  // padded
  PutVariable(u"Key0002", header(2, 0, crc).U16(0).U16('s').bytes());                                // short
  PutVariable(u"Key0003", header(1, 0, crc + 1).U16(0).U16('c').bytes());
  StartDriver();
  EnumerateKeyOptions();

  ASSERT_EQ(KeyOptions().size(), 2u);
  EXPECT_EQ(KeyOptions()[0].character, u'a');
  EXPECT_EQ(KeyOptions()[0].shift_state, efi::kShiftStateValid | efi::kEitherAlt);
  EXPECT_EQ(KeyOptions()[1].scan_code, 0x13);
  EXPECT_EQ(KeyOptions()[1].boot_option, 3);
  EXPECT_TRUE(ReadVariableAs<uint32_t>(efi::kBootOptionSupportVariable).value_or(0) & efi::kBootOptionSupportsKeys);
}

}  // namespace
}  // namespace ovi
