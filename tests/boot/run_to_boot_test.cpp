#include "base/load_option.h"
#include "boot/password.h"
#include "boot/post_hot_keys.h"
#include "boot/run_to_boot_state.h"
#include "core/announcements.h"
#include "core/model/setup_data.h"
#include "platform/board/cmos_check.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/shell.h"
#include "resources/strings/post.h"
#include "tests/bed/faults.h"
#include "tests/boot/post_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using Names = std::vector<std::string>;
using RunToBootTest = PostTest;

constexpr VariableName kOsIndications{u"OsIndications", efi::kGlobalVariableGuid};
constexpr VariableName kOsIndicationsSupported{u"OsIndicationsSupported", efi::kGlobalVariableGuid};
constexpr uint64_t kBootToFirmwareUi = 1;
constexpr uint64_t kOtherFeatures = 0x40;

void Write(const VariableName& variable, ByteSpan value) {
  EXPECT_EQ(WriteVariable(variable, efi::kVariableStored, value), Status::Success);
}
bool RunUntilBooted(Duration limit = Seconds(5)) { return RunUntil(Halted, limit); }

TEST_F(RunToBootTest, MissingTimeoutMeansTenSecondsAndIsWrittenBack) {
  AddOption(OperatingSystem("os"));
  Load();
  EXPECT_EQ(DeleteVariable(efi::kTimeoutVariable), Status::Success);
  Start([] { (void)Post().RunToBoot(); });
  EXPECT_FALSE(RunUntilBooted(Milliseconds(9900)));
  EXPECT_TRUE(RunUntilBooted(Milliseconds(400)));
  EXPECT_EQ(ReadVariableAs<uint16_t>(efi::kTimeoutVariable), 10);
}

TEST_F(RunToBootTest, EndlessTimeoutEndsOnlyWithASetupKey) {
  SetTimeout(0xFFFF);
  AddOption(OperatingSystem("os"));
  PowerUp();
  Press({ScanCode::Delete, efi::kLeftShift});
  Press(u'x');
  EXPECT_FALSE(RunUntilSetup());

  Press(ScanCode::Delete);
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(setup_entries_[0].state, PostState::EnteringSetup);
  EXPECT_EQ(Post().ShowMessage(u"not now"), Status::Unsupported);
  LeaveSetup();
  EXPECT_TRUE(RunUntilBooted());
}

TEST_F(RunToBootTest, KeyPressedBeforeTheOperationStartsCountsEvenWithoutAWait) {
  AddOption(OperatingSystem("os"));
  Load();
  QueueKey(u'.');
  RunFor(Milliseconds(600));
  Start([] { (void)Post().RunToBoot(); });
  EXPECT_TRUE(RunUntilSetup());
}

TEST_F(RunToBootTest, BootNextComesFirstOnceThenTheActiveOptionsThenSetup) {
  AddOption(Program("first"));
  AddOption({});
  const uint16_t inactive = AddOption(Program("inactive"));
  const uint16_t last = AddOption(Program("last"));
  const std::u16string name = Format(u"Boot%04X", inactive);
  Bytes option = *ReadVariable({name, efi::kGlobalVariableGuid});
  option[0] = 0;
  Write({name, efi::kGlobalVariableGuid}, option);
  Write(efi::kBootNextVariable, BytesOf(last));
  const auto& announced =
      WatchAnnouncements({announcement::kBeforeCmosCheck, announcement::kPostWaitStart, announcement::kPostWaitEnd,
                          announcement::kAfterFirstBootAttempt, announcement::kAfterSetup});

  PowerUp();
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(LaunchedNames(), (Names{"last", "first", "last"}));
  EXPECT_FALSE(ReadVariable(efi::kBootNextVariable));

  LeaveSetup();
  ASSERT_TRUE(RunUntilSetup(2));
  EXPECT_EQ(LaunchedNames(), (Names{"last", "first", "last", "first", "last"}));
  EXPECT_EQ(announced,
            (std::vector{announcement::kBeforeCmosCheck, announcement::kPostWaitStart, announcement::kPostWaitEnd,
                         announcement::kAfterFirstBootAttempt, announcement::kAfterSetup}));
}

// One that stayed would be booted at every start, so whoever reads the debug port must hear of it.
TEST_F(RunToBootTest, BootNextThatCannotBeDeletedIsStillBootedOnceAndTheFailureIsTraced) {
  AddOption(OperatingSystem("os"));
  Write(efi::kBootNextVariable, BytesOf(AddOption(OperatingSystem("next"))));
  Load();
  SetFaultRule([](Call call) { return call == Call::SetVariable ? Status::DeviceError : Status::Success; });
  Start([] { (void)Post().RunToBoot(); });
  ASSERT_TRUE(RunUntilBooted());
  EXPECT_EQ(LaunchedNames(), Names{"next"});
  EXPECT_NE(DebugOutput().find("BootNext could not be deleted: Device Error"), std::string::npos) << DebugOutput();
}

TEST_F(RunToBootTest, BootNextOfTheWrongSizeIsLeftAlone) {
  AddOption(OperatingSystem("os"));
  Write(efi::kBootNextVariable, BytesOf(uint32_t{AddOption(OperatingSystem("other"))}));
  PowerUp();
  ASSERT_TRUE(RunUntilBooted());
  EXPECT_EQ(LaunchedNames(), Names{"os"});
  EXPECT_TRUE(ReadVariable(efi::kBootNextVariable));
}

TEST_F(RunToBootTest, BootMenuKeyAsksForSetupInItsOwnState) {
  SetTimeout(5);
  PowerUp();
  Press(ScanCode::F8);
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(setup_entries_[0].state, PostState::BootMenuRequested);
  EXPECT_TRUE(ConsoleShows(u"Entering Boot Menu..."));
}

TEST_F(RunToBootTest, OptionKeyBootsItsOptionAndAFailureThereDoesNotBlockBooting) {
  AddOption(OperatingSystem("os"));
  const uint16_t tool = AddOption(Program("tool", [](efi::Handle) { return Status::Unsupported; }));
  const Bytes option = *ReadVariable({Format(u"Boot%04X", tool), efi::kGlobalVariableGuid});
  efi::KeyOptionHeader key{.key_data = 1 << efi::KeyOptionHeader::kKeyCountShift, .boot_option = tool};
  uint32_t crc = 0;
  EXPECT_EQ(BootServices().CalculateCrc32(option.data(), option.size(), &crc), Status::Success);
  key.boot_option_crc = crc;
  Write({u"Key0000", efi::kGlobalVariableGuid}, ByteWriter().Write(key).Write(efi::InputKey{ScanCode::F9}).bytes());

  Load();
  QueueKey(ScanCode::F9);
  Start([] { (void)Post().RunToBoot(); });
  ASSERT_TRUE(RunUntilBooted());
  EXPECT_EQ(LaunchedNames(), (Names{"tool", "os"}));
}

TEST_F(RunToBootTest, BoardKeyRunsTheHandlerOfItsCheck) {
  static bool handled = false;
  RegisterKeyBindingCheck([](const KeyRecord& key) -> BootFlowHandler {
    if (key.scan_code != ScanCode::F4) return nullptr;
    return [] { return handled = true, Status::Success; };
  });
  SetTimeout(60);
  AddOption(OperatingSystem("os"));
  PowerUp();
  RunFor(Seconds(1));
  Press(ScanCode::F4);
  EXPECT_TRUE(RunUntilBooted());
  EXPECT_TRUE(handled);
}

TEST_F(RunToBootTest, OperatingSystemsRequestOpensSetupOnceOnTheMainPage) {
  SetTimeout(60);
  Write(kOsIndications, BytesOf(uint64_t{0x41}));
  PowerUp();
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(Blob().pages[setup_entries_[0].start_page].record.form_id, 0x2714);
  EXPECT_EQ(ReadVariableAs<uint64_t>(kOsIndications), 0x40u);
}

// Firmware that keeps the list of what it supports to itself, and promises the operating system these features.
void FirmwareKeepsSupportedFeatures(uint64_t promised) {
  EXPECT_EQ(WriteVariable(kOsIndicationsSupported, efi::kVariableVolatile, BytesOf(promised)), Status::Success);
  static decltype(efi::RuntimeServices::SetVariable) firmwares_own = RuntimeServices().SetVariable;
  RuntimeServices().SetVariable = [](const char16_t* name, const Guid* vendor, uint32_t attributes, size_t size,
                                     const void* data) {
    if (name && name == kOsIndicationsSupported.name) return Status::WriteProtected;
    return firmwares_own(name, vendor, attributes, size, data);
  };
}

struct KeptFeatures {
  uint64_t promised;
  bool opens_setup;
};

struct KeptFeaturesTest : RunToBootTest, testing::WithParamInterface<KeptFeatures> {};

TEST_P(KeptFeaturesTest, OperatingSystemsRequestIsServedWhereTheFirmwarePromisesIt) {
  FirmwareKeepsSupportedFeatures(GetParam().promised);
  Write(kOsIndications, BytesOf(kBootToFirmwareUi | kOtherFeatures));
  SetTimeout(0);
  AddOption(OperatingSystem("os"));
  PowerUp();
  EXPECT_EQ(RunUntilSetup(), GetParam().opens_setup);
  const uint64_t left = GetParam().opens_setup ? kOtherFeatures : kBootToFirmwareUi | kOtherFeatures;
  EXPECT_EQ(ReadVariableAs<uint64_t>(kOsIndications), left);
  EXPECT_EQ(ReadVariableAs<uint64_t>(kOsIndicationsSupported), GetParam().promised);
}

INSTANTIATE_TEST_SUITE_P(OsIndications, KeptFeaturesTest,
                         testing::Values(KeptFeatures{kBootToFirmwareUi | kOtherFeatures, true},
                                         KeptFeatures{kOtherFeatures, false}),
                         [](const auto& kept) { return kept.param.opens_setup ? "Promised" : "NotPromised"; });

TEST_F(RunToBootTest, PendingUpdateEntersSetupWithoutAWait) {
  SetTimeout(60);
  Write(efi::kEnterOviUpdateVariable, Bytes{1});
  PowerUp();
  EXPECT_TRUE(RunUntilSetup());
  EXPECT_EQ(ReadBootFlowVariable(), BootFlowCode::FlashUtility);
}

TEST_F(RunToBootTest, StayInSetupBlocksBootingExceptForAUserWhoMayNotEnter) {
  AddOption(OperatingSystem("os"));
  EXPECT_EQ(WriteVariable(efi::kTpmBootFlowVariable, efi::kVariableVolatile, BytesOf(BootFlowCode::StayInSetup)),
            Status::Success);
  WriteBootFlowVariable(BootFlowCode::FastBoot);
  PowerUp();
  ASSERT_TRUE(RunUntilSetup());
  LeaveSetup();
  ASSERT_TRUE(RunUntilSetup(2));
  EXPECT_EQ(LaunchedNames(), Names{});

  SetAccessLevel(SystemAccessLevel::User);
  LeaveSetup();
  EXPECT_TRUE(RunUntilBooted());
}

TEST_F(RunToBootTest, FastBootSaysThatThereIsNoOptionEvenUnderTheLogo) {
  SetQuietBoot(QuietBoot::Logo);
  SetTimeout(60);
  WriteBootFlowVariable(BootFlowCode::FastBoot);
  PowerUp();
  ASSERT_TRUE(RunUntil([] { return ConsoleShows(u"No option to boot to."); }, Seconds(1)));
  Press(u'x');
  EXPECT_FALSE(RunUntilSetup());
  Press(ScanCode::F2);
  EXPECT_TRUE(RunUntilSetup());
}

TEST_F(RunToBootTest, FastBootKeepsTryingTheList) {
  AddOption(Program("late", [](efi::Handle) { return Status::NotReady; }));
  WriteBootFlowVariable(BootFlowCode::FastBoot);
  PowerUp();
  EXPECT_TRUE(RunUntil([] { return Launches().size() >= 3; }));
  EXPECT_TRUE(setup_entries_.empty());
}

struct ShortWayTest : PostTest {
  ShortWayTest() {
    SetTimeout(60);
    WriteBootFlowVariable(BootFlowCode::ReturnToCaller);
  }
  void ExpectReturn() {
    ASSERT_TRUE(RunToEnd(Seconds(5)));
    EXPECT_EQ(ReadBootFlowVariable(), BootFlowCode::Normal);
    EXPECT_EQ(RunToBoot().run_to_boot_depth, 0u);
    EXPECT_EQ(LaunchedNames(), Names{});
    EXPECT_TRUE(setup_entries_.empty());
  }
};

TEST_F(ShortWayTest, ReturnsAfterOneAttempt) {
  AddOption(Program("first"));
  AddOption(Program("second"));
  const auto& launches = WatchAnnouncements({announcement::kAfterLaunch});
  PowerUp();
  ExpectReturn();
  EXPECT_EQ(launches.size(), 1u);
}

TEST_F(ShortWayTest, DeletesBootNextWithoutBootingIt) {
  Write(efi::kBootNextVariable, BytesOf(AddOption(Program("next"))));
  PowerUp();
  ExpectReturn();
  EXPECT_FALSE(ReadVariable(efi::kBootNextVariable));
}

TEST_F(ShortWayTest, HeldKeyGetsASecondAndSendsTheBootManagerBack) {
  constexpr uint16_t kKeyboardStatusPort = 0x64;
  Hardware().ports[kKeyboardStatusPort] = 0x1D;
  QueueKey(ScanCode::Delete, Milliseconds(900));
  PowerUp();
  ExpectReturn();
  EXPECT_EQ(returned_, Status::Unsupported);
  EXPECT_EQ(Hardware().port_writes, (std::vector<PortWrite>{{0x80, 0x1D}}));
}

TEST_F(RunToBootTest, ShortWayWithoutOptionsFallsBackToRemovableMediaAndTheShell) {
  Drive::Attach().Put(kDefaultLoader, Program("stick", [](efi::Handle) { return Status::LoadError; }));
  WriteBootFlowVariable(BootFlowCode::ReturnToCaller);
  Load();
  EXPECT_EQ(BootFlowAfterPass(), AfterPass::GiveUp);
  EXPECT_EQ(LaunchedNames(), (Names{"stick", Format("%g", efi::kBuiltInShellFile)}));
}

TEST_F(RunToBootTest, NestedCallOnlyRunsSetup) {
  AddOption(Program("nesting", [](efi::Handle) {
    EXPECT_EQ(Post().RunToBoot(), Status::Success);
    SetAccessLevel(SystemAccessLevel::User);
    EXPECT_EQ(Post().RunToBoot(), Status::Unsupported);
    return Status::Success;
  }));
  AddOption(OperatingSystem("os"));
  PowerUp();
  ASSERT_TRUE(RunUntilSetup());
  LeaveSetup();
  EXPECT_TRUE(RunUntilBooted());
  EXPECT_EQ(setup_entries_.size(), 1u);
}

TEST_F(RunToBootTest, LostSettingsLeadIntoSetupWhenTheBoardSaysSo) {
  static efi::CmosStateProtocol state = {
      .ShowErrors = [](efi::Boolean*) { return efi::CmosStateProtocol::kEnterSetup; },
      .CollectErrors = [] { state.settings_lost = true; },
  };
  static efi::CmosCheckProtocol check = {[](efi::CmosStateProtocol*) { return Status::Success; }};
  EXPECT_EQ(InstallProtocol(state), Status::Success);
  EXPECT_EQ(InstallProtocol(check), Status::Success);
  Write(efi::kCmosFailFlagVariable, Bytes{7, 1});
  AddOption(OperatingSystem("os"));
  PowerUp();
  EXPECT_TRUE(RunUntilSetup());
  EXPECT_EQ(*ReadVariable(efi::kCmosFailFlagVariable), (Bytes{7, 0}));
}

TEST_F(RunToBootTest, BootsOnAPlatformWithoutConsoleControl) {
  SetQuietBoot(QuietBoot::Logo);
  AddOption(OperatingSystem("os"));
  PowerUp({"console-control", "key-code"});
  EXPECT_TRUE(RunUntilBooted());
}

TEST_F(RunToBootTest, RowMessageClosesItself) {
  Load();
  BootFlowRunRow({.message = StringId::EnteringBootMenu, .message_seconds = 2});
  EXPECT_TRUE(ConsoleShows(u"│ Entering Boot Menu... │"));
  RunFor(Milliseconds(2100));
  EXPECT_FALSE(ConsoleShows(u"Entering"));
}

TEST_F(BedTest, BootManagerKeepsOneOptionForEachBootableDrive) {
  const DevicePath menu = DevicePath().With(efi::path::kFirmwareFile, BytesOf(board::kBoardGuid));
  Write({u"Boot0000", efi::kGlobalVariableGuid},
        EncodeLoadOption(Flags<efi::LoadOptionFlag>::FromBits(0x109), u"Menu", menu));
  Write({u"Key0000", efi::kGlobalVariableGuid}, BytesOf(efi::KeyOptionHeader{}));
  Write(efi::kBootOrderVariable, BytesOf(uint16_t{0}));
  const auto boot_from = [](std::initializer_list<Bus> buses, size_t options) {
    Drive::Attach().Put(u"\\notes.txt", Bytes{1});
    for (const Bus bus : buses) Drive::Attach({.bus = bus}).Put(kDefaultLoader, OperatingSystem("os"));
    StartMachine();
    EXPECT_TRUE(RunUntil(Halted));
    EXPECT_EQ(ReadVariable(efi::kBootOrderVariable)->size(), options * sizeof(uint16_t));
    EXPECT_FALSE(ReadVariable({u"Key0000", efi::kGlobalVariableGuid}));
  };
  InEarlierBoot([&] { boot_from({Bus::Sata, Bus::Usb}, 2); });
  boot_from({Bus::Sata}, 1);
}

}  // namespace
}  // namespace ovi::bed
