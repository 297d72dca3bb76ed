// The board's hook functions, each reached through its row of the hook table.
#include "boot/boot_flow.h"
#include "boot/platform_lookups.h"
#include "core/announcements.h"
#include "core/exit_commands.h"
#include "core/forms/model_build.h"
#include "core/hooks.h"
#include "core/model/setup_tables.h"
#include "core/password_text.h"
#include "core/setup_entry.h"
#include "platform/board/browser_state.h"
#include "platform/board/defaults_store.h"
#include "platform/board/hook_protocols.h"
#include "platform/board/setup_variables.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/configuration_tables.h"
#include "tests/boot/load_options_fixture.h"

namespace ovi {
namespace {

using efi::SetupVariable;

class BoardHooksTest : public LoadOptionsTest {
 protected:
  static SetupVariable StoredSetup() { return *ReadAt<SetupVariable>(VarGetNvram(VariableIndex::Setup)); }
  static void ChooseCsm(uint8_t choice) {
    EXPECT_EQ(VarSetNumber(VariableIndex::Setup, offsetof(SetupVariable, csm_choice), 1, choice), Status::Success);
  }

  static void StartSetupRun() {
    ASSERT_EQ(InitSetupDataFromHii(), Status::Success);
    ASSERT_EQ(VarLoadAllVariables(), Status::Success);
    CallHook<HookId::SetupRunStart>();
  }
};

TEST_F(BoardHooksTest, BrowserStateReportsWhatThePostKeysAskedFor) {
  StartDriver();
  auto& state = *LocateProtocol<efi::BrowserStateProtocol>();
  efi::Boolean setup = true;
  BootFlowCode flow = BootFlowCode::FastBoot;
  EXPECT_EQ(state.GetBrowserState(&setup, &flow), Status::NotReady);
  EXPECT_TRUE(!setup && flow == BootFlowCode::Normal);
  bed::QueueKey(efi::ScanCode::F8);
  EXPECT_EQ(state.GetBrowserState(&setup, &flow), Status::Success);
  EXPECT_EQ(flow, BootFlowCode::BootMenu);
}

TEST_F(BoardHooksTest, FastBootPolicyDecidesWhetherTheUserPasswordIsAsked) {
  bed::InEarlierBoot([] {
    StartDriver();
    EXPECT_EQ(VarSetValue(VariableIndex::Passwords, 0, DupStringWithHook(u"Secret", 40)), Status::Success);
    EXPECT_EQ(SaveSetupValues(), Status::Success);
  });
  efi::FastBootPolicyProtocol policy{.enabled = 1};
  EXPECT_EQ(InstallProtocol(policy), Status::Success);
  bed::Start(StartDriver);
  ASSERT_TRUE(bed::RunToEnd());

  policy.check_password = 1;
  bed::Start([] { EXPECT_TRUE(CallHook<HookId::ConsoleInReady>()); });
  EXPECT_TRUE(bed::RunUntil([] { return bed::ConsoleShows(u"Enter Password"); }));
  bed::Type(u"sECRET\r");
  EXPECT_TRUE(bed::RunToEnd());
}

TEST_F(BoardHooksTest, EverySaveOfARunWorksOutTheCsmState) {
  StartDriver();
  StartSetupRun();
  EXPECT_EQ(WriteVariable(efi::kDefaultBootOrder, efi::kVariableStoredBootOnly, Bytes{1, 0}), Status::Success);
  EXPECT_EQ(VarSetNumber(*Tables().FindVariable(efi::kSecureBootSetup.name, efi::kSecureBootSetup.vendor), 0, 1, 1),
            Status::Success);
  ChooseCsm(efi::kCsmAuto);
  EXPECT_EQ(SaveSetupValues(), Status::Success);
  EXPECT_EQ(StoredSetup().csm_state, efi::kCsmOff);
  EXPECT_EQ(ToVector(Slice(VarGetNvram(VariableIndex::Setup), 440, 5)), (Bytes{0, 5, 5, 2, 5}));
  EXPECT_TRUE(ReadVariable(efi::kDefaultBootOrder));

  ChooseCsm(efi::kCsmOn);
  EXPECT_EQ(SaveSetupValues(), Status::Success);
  EXPECT_EQ(StoredSetup().csm_state, efi::kCsmOn);
  EXPECT_FALSE(ReadVariable(efi::kDefaultBootOrder));
  EXPECT_EQ(ReadVariableAs<uint32_t>({u"SetUpdateCountVar", MakeGuid("81C76078-BFDE-4368-9790-570914C01A65")}), 2u);

  DriverInitCleanup();
  EXPECT_EQ(WriteVariable({u"ForceCsmEnable", efi::kSetupVariableGuid}, efi::kVariableStored, Bytes{0}),
            Status::Success);
  StartSetupRun();
  ChooseCsm(efi::kCsmAuto);
  EXPECT_EQ(SaveSetupValues(), Status::Success);
  EXPECT_EQ(StoredSetup().csm_state, efi::kCsmOn);
}

TEST_F(BoardHooksTest, TpmStateIsCopiedOverTheDefaultsUnlessSetupIsShort) {
  efi::TpmStateProtocol tpm{.active_pcr_banks = 0x16};
  for (uint8_t i = 0; i < sizeof(tpm.settings); ++i) tpm.settings[i] = 0x80 + i;
  EXPECT_EQ(InstallProtocol(tpm), Status::Success);
  EXPECT_EQ(WriteVariable({u"PCRBitmap", MakeGuid("70FFF0FF-A543-45B9-8BE3-1BDB90412080")}, efi::kVariableVolatile,
                          BytesOf(0x1Bu)),
            Status::Success);
  bed::Hardware().memory[0xFED40000] = 0xFF;
  StartDriver();
  StartSetupRun();
  Bytes& setup = *CurrentValues().Entry(VariableIndex::Setup);
  setup[offsetof(SetupVariable, discrete_tpm)] = 1;
  CallHook<HookId::DefaultsLoaded>();
  EXPECT_EQ(ToVector(Slice(setup, 0x0E, 7)), (Bytes{0x8C, 0x8D, 0x88, 0x83, 1, 0x8E, 0x93}));
  EXPECT_EQ(ToVector(Slice(setup, 0x1C, 10)), (Bytes{1, 2, 0, 8, 0x10, 0, 2, 4, 0, 1}));

  setup = Bytes(20);
  CallHook<HookId::DefaultsLoaded>();
  AnnounceEvent(announcement::kBeforeSave);
  EXPECT_EQ(setup, Bytes(20));
}

TEST_F(BoardHooksTest, TablesArePlacedForUefiAndTheRootPointerRemovedForALegacyBoot) {
  static std::vector<size_t> sizes;
  efi::ShadowTablesProtocol shadow{.Place = [](const void*, size_t, size_t size, efi::ShadowRegion* placed) {
    sizes.push_back(size);
    if (placed) *placed = {0xF0000, size};
    return Status::Success;
  }};
  EXPECT_EQ(InstallProtocol(shadow), Status::Success);
  uint8_t table[36] = {};
  EXPECT_EQ(BootServices().InstallConfigurationTable(&efi::kAcpi1TableGuid, table), Status::Success);
  StartDriver();
  CallHook<HookId::BeforeUefiBoot>();
  for (const Guid& guid : {efi::kAcpi2TableGuid, efi::kSmbiosTableGuid})
    EXPECT_EQ(BootServices().InstallConfigurationTable(&guid, table), Status::Success);
  CallHook<HookId::BeforeUefiBoot>();
  EXPECT_EQ(sizes, (std::vector<size_t>{20, 5, 36, 5, 31}));

  // The bed faults on a register that it has not been given, as another processor would.
  bed::Registers& hardware = bed::Hardware();
  hardware.memory[0xF0023] = hardware.memory[0xF0024] = 0xAA;
  CallHook<HookId::BeforeLegacyBoot>();
  EXPECT_EQ(hardware.memory[0xF0023], 0xAA);
  SwitchCsmOn();
  CallHook<HookId::BeforeLegacyBoot>();
  EXPECT_TRUE(hardware.memory[0xF0023] == 0 && hardware.memory[0xF0024] == 0xAA);

  hardware.cpuid[0] = {.ebx = 0x68747541, .ecx = 0x444D4163, .edx = 0x69746E65};
  const auto registers = hardware.model_specific = {{0xC0010010, 1}, {0x26C, 2}, {0x26D, 3}, {0x26E, 4}, {0x26F, 5}};
  CallHook<HookId::BeforeLegacyBoot>();
  EXPECT_EQ(hardware.model_specific, registers);
}

TEST_F(BoardHooksTest, RecoveryStartsFromAFixedDiskWhenItsPathFits) {
  static std::u16string folder;
  efi::RecoveryProtocol recovery{.IsRequested = []() -> efi::Boolean { return true; },
                                 .GetFolder =
                                     [](efi::RecoveryFolder* record) {
                                       CopyZeroExtended(MutableBytesOf(*record),
                                                        ByteWriter().U8(1).Append(BytesOfElements(folder)).bytes());
                                       return Status::Success;
                                     }};
  EXPECT_EQ(InstallProtocol(recovery), Status::Success);
  StartDriver();
  for (const size_t length : {101, 78, 77}) {
    folder.assign(length, u'r');
    const std::u16string file = u"\\EFI\\" + folder + u"\\Boot\\bootmgfw.efi";
    bed::Drive::Attach({.bus = bed::Bus::Usb}).Put(file, bed::Program("removable"));
    bed::Drive::Attach({.bus = bed::Bus::Sata}).Put(file, bed::Program(std::to_string(length)));
    CallHook<HookId::BeforeUefiBoot>();
  }
  EXPECT_EQ(bed::LaunchedNames(), Names{"77"});
}

TEST_F(BoardHooksTest, BeforeTheResetUnlockedDrivesAreToldToLockAgain) {
  static std::vector<efi::SataDevice*> told;
  efi::SataDevice unlocked{.identify = {.sata_features = 0x40, .security_status = 0x3}};
  efi::SataDevice locked{&unlocked, {.sata_features = 0x40, .security_status = 0x7}};
  efi::SataDevice open{&locked, {.sata_features = 0x40, .security_status = 0x1}};
  efi::SataBusProtocol bus{&open, [](efi::SataDevice* drive, efi::AtaCommand* command) {
                             if (command->command == 0xEF && command->feature == 0x90 && command->count == 6)
                               told.push_back(drive);
                             return Status::Success;
                           }};
  EXPECT_EQ(InstallProtocol(bus), Status::Success);
  StartDriver();
  bed::Hardware().ports[0x73] = 0xFF;
  CallHook<HookId::BeforeReset>();
  EXPECT_EQ(told, std::vector{&unlocked});
  EXPECT_EQ(bed::Hardware().port_writes.back(), (bed::PortWrite{0x73, 0xFD}));
}

TEST_F(BoardHooksTest, ConsoleReadyGroupWaitsForAKeyboard) {
  StartDriver();
  int signals = 0;
  Event ready;
  EXPECT_EQ(ready.JoinGroup(efi::kConsoleReadyGroup, [&] { ++signals; }), Status::Success);
  auto* const keyboard = std::exchange(SystemTable().con_in, nullptr);
  CallHook<HookId::TextPostScreenShown>();
  EXPECT_EQ(signals, 0);
  SystemTable().con_in = keyboard;
  EXPECT_EQ(InstallProtocol(*keyboard), Status::Success);
  EXPECT_EQ(InstallProtocol(*keyboard), Status::Success);
  EXPECT_EQ(signals, 1);
}

TEST(PlatformLookups, CapsuleSearchStartsBehindTheGivenBlock) {
  const efi::HobHeader capsule{efi::HobType::Capsule, sizeof(efi::CapsuleHob)};
  const efi::CapsuleHob hobs[] = {
      {capsule}, {{efi::HobType::GuidExtension, sizeof(efi::CapsuleHob)}}, {capsule}, {{efi::HobType::End}}};
  EXPECT_EQ(FindNextCapsuleHob(&hobs[0].header), &hobs[2]);
  EXPECT_EQ(FindNextCapsuleHob(&hobs[2].header), nullptr);
}

}  // namespace
}  // namespace ovi
