#include "boot/launch.h"

#include "board/simulated_device.h"
#include "boot/boot_flow.h"
#include "boot/boot_now.h"
#include "boot/run_to_boot_state.h"
#include "boot/text_boot_menus.h"
#include "core/announcements.h"
#include "core/flow_state.h"
#include "core/hooks.h"
#include "core/status_codes.h"
#include "platform/board/browser_state.h"
#include "platform/firmware.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/shell.h"
#include "platform/uefi/text_output.h"
#include "platform/uefi/usb_io.h"
#include "tests/boot/load_options_fixture.h"
#include "tests/boot/partitioned_disk.h"
#include "tests/boot/post_fixture.h"

namespace ovi {
namespace {

class LaunchTest : public LoadOptionsTest {
 protected:
  LaunchTest() { StartDriver(); }

  static Status Launch(const DevicePath& path) { return LaunchBootImage(path, {}, ReportErrors::Yes); }
};

TEST_F(LaunchTest, ImageRunsWithItsOptionsAndLeavesNothingBehind) {
  bool ready_to_boot = false;
  Event ready;
  EXPECT_EQ(ready.JoinGroup(efi::kReadyToBootGroup, [&] { ready_to_boot = true; }), Status::Success);
  const auto& announced = bed::WatchAnnouncements({announcement::kBeforeImageStart, announcement::kAfterLaunch});
  LoaderDrive().Put(u"\\os.efi", bed::Program("os", [&](efi::Handle) {
                      EXPECT_EQ(ReadVariableAs<uint16_t>(efi::kBootCurrentVariable), 7);
                      EXPECT_EQ(CurrentTpl(), efi::Tpl::Application);
                      EXPECT_EQ(RunToBoot().post_state, PostState::Booting);
                      EXPECT_EQ(LocateHandles(efi::kBootMenuLaunchGuid).size(), 1u);
                      EXPECT_TRUE(ready_to_boot);
                      EXPECT_EQ(announced, std::vector{announcement::kBeforeImageStart});
                      return Status::Success;
                    }));
  PutOption(7, u"os", LoaderDrive().path().WithFile(u"\\os.efi"), kActive, Bytes{'a', 'b'});
  Load();
  RunToBoot().post_state = PostState::SetupRunning;
  const bed::Holdings before = bed::CurrentHoldings();
  {
    const RaisedTpl raised(efi::Tpl::Callback);
    EXPECT_EQ(BootMenuBootEntry(0), Status::Success);
    EXPECT_EQ(CurrentTpl(), efi::Tpl::Callback);
  }

  ASSERT_EQ(bed::Launches().size(), 1u);
  EXPECT_EQ(bed::Launches()[0].load_options, (Bytes{'a', 'b'}));
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_FALSE(ReadVariable(efi::kBootCurrentVariable));
  EXPECT_EQ(RunToBoot().post_state, PostState::SetupRunning);
  EXPECT_EQ(bed::CurrentHoldings(), before);
  EXPECT_EQ(BootMenuBootEntry(1), Status::OutOfResources);
  EXPECT_EQ(BootOptionBoot(8), Status::NotFound);
}

TEST_F(LaunchTest, FailuresAreReportedAndRestoreThePostState) {
  const PostState state = RunToBoot().post_state;
  LoaderDrive().Put(u"\\bad.efi", bed::Program("bad", [](efi::Handle) { return Status::Aborted; }));
  EXPECT_EQ(BootFromFileSystems(u"\\bad.efi"), Status::Unsupported);
  EXPECT_FALSE(Reported(ErrorCode::BootOptionFailed));
  EXPECT_EQ(Launch(LoaderDrive().path().WithFile(u"\\bad.efi")), Status::Aborted);
  EXPECT_TRUE(Reported(ErrorCode::BootOptionFailed));
  EXPECT_EQ(Launch(LoaderDrive().path().WithFile(u"\\gone.efi")), Status::NotFound);
  EXPECT_TRUE(Reported(ErrorCode::BootOptionLoadError));

  bed::FailCall(bed::Call::CreateEvent, Status::OutOfResources);
  EXPECT_EQ(Launch(LoaderDrive().path().WithFile(u"\\bad.efi")), Status::OutOfResources);
  EXPECT_EQ(RunToBoot().post_state, state);
}

TEST_F(LaunchTest, OnlyAPathThatEndsAtTheMediumFallsBackToItsLoader) {
  bed::Drive& stick = bed::Drive::Attach();
  stick.Put(bed::kDefaultLoader, bed::Program("stick"));
  EXPECT_EQ(Launch(stick.path().WithFile(u"\\gone.efi")), Status::NotFound);
  EXPECT_EQ(Launch(stick.path()), Status::Success);
  EXPECT_EQ(bed::LaunchedNames(), Names{"stick"});
}

TEST_F(LaunchTest, ShortPartitionPathBootsThePartitionWithThatSignature) {
  board::SimulatedDevice first({.pci_device = 8}), second({.pci_device = 9});
  EXPECT_EQ(first.Install(), Status::Success);
  EXPECT_EQ(second.Install(), Status::Success);
  PartitionedDisk other(first.drive(), 0xAA), wanted(second.drive(), 0xBB);
  other.partition().Put(u"\\os.efi", bed::Program("other"));
  wanted.partition().Put(u"\\os.efi", bed::Program("wanted"));
  EXPECT_EQ(Launch(wanted.ShortPath(u"\\os.efi")), Status::Success);
  EXPECT_EQ(bed::LaunchedNames(), Names{"wanted"});
}

TEST_F(LaunchTest, ShortUsbPathBootsAMatchingDevice) {
  bed::Drive& stick = bed::Drive::Attach();
  stick.Put(bed::kDefaultLoader, bed::Program("stick"));
  efi::Handle handle = stick.handle();
  auto& usb = *HandleProtocol<efi::UsbIoProtocol>(handle);
  // As a real stick has it, the class is given by the interface alone.
  usb.GetDeviceDescriptor = [](auto*, efi::UsbDeviceDescriptor* device) {
    *device = {.vendor_id = 0x1234, .product_id = 0x5678};
    return Status::Success;
  };
  usb.GetSupportedLanguages = [](auto*, uint16_t** languages, uint16_t* size) {
    static uint16_t english = 0x409;
    *languages = &english;
    *size = sizeof(english);
    return Status::Success;
  };
  usb.GetStringDescriptor = [](auto*, uint16_t, uint8_t, char16_t** text) {
    *text = CopyToPool(std::u16string_view(u"S1")).release();
    return Status::Success;
  };
  efi::DiskIoProtocol disk_io{};
  EXPECT_EQ(InstallProtocol(handle, disk_io), Status::Success);
  void* opened = nullptr;
  EXPECT_EQ(BootServices().OpenProtocol(handle, &disk_io.kGuid, &opened, ImageHandle(), handle, efi::kOpenByDriver),
            Status::Success);

  const auto by_class = [](efi::UsbClassNode node) { return DevicePath().With(efi::path::kUsbClass, BytesOf(node)); };
  const auto by_serial = [](std::u16string_view serial) {
    const efi::UsbWwidNode node{0, 0x1234, 0x5678};
    return DevicePath().With(efi::path::kUsbWwid, ByteWriter().Write(node).Append(BytesOfElements(serial)).bytes());
  };
  const bed::Holdings before = bed::CurrentHoldings();
  EXPECT_EQ(Launch(by_class({0xFFFF, 0xFFFF, 8, 0xFF, 0xFF})), Status::Success);
  EXPECT_EQ(Launch(by_class({0x4321, 0xFFFF, 8, 0xFF, 0xFF})), Status::NotFound);
  EXPECT_EQ(Launch(by_class({0xFFFF, 0xFFFF, 3, 0xFF, 0xFF})), Status::NotFound);
  EXPECT_EQ(Launch(by_serial(u"S1")), Status::Success);
  EXPECT_EQ(Launch(by_serial(u"S2")), Status::NotFound);
  EXPECT_EQ(bed::CurrentHoldings(), before);
}

TEST_F(LaunchTest, FilesAreSoughtOnEveryVolumeUntilOneStarts) {
  bed::Drive::Attach();
  for (const char* name : {"second", "third"}) bed::Drive::Attach().Put(u"\\tool.efi", bed::Program(name));
  EXPECT_EQ(BootFromFileSystems(u"\\tool.efi"), Status::Success);

  constexpr Guid kFile = MakeGuid("11111111-2222-3333-4444-555555555555");
  EXPECT_EQ(BootFvFile(kFile), Status::Unsupported);
  bed::SetVolumeFile(kFile,
                     bed::Program("shell",
                                  [](efi::Handle image) {
                                    EXPECT_FALSE(SystemTable().con_out->mode->cursor_visible);
                                    InstalledProtocol shell;
                                    EXPECT_EQ(shell.Install(efi::kShellProtocolGuid, nullptr, image), Status::Success);
                                    EXPECT_TRUE(SystemTable().con_out->mode->cursor_visible);
                                    return Status::Success;
                                  }),
                     efi::SectionType::Pe32);
  EXPECT_EQ(BootFvFile(kFile), Status::Success);
  EXPECT_EQ(bed::LaunchedNames(), (Names{"second", "shell"}));
}

TEST_F(LaunchTest, FastBootLeavesTheStartToThePlatform) {
  PutLoader(1, "os");
  Load();
  PendingBootFlow() = BootFlowCode::ReturnToCaller;
  EXPECT_EQ(BootOptionBoot(1), Status::Unsupported);
  efi::FastBootLauncherProtocol launcher{[] { return Status::Timeout; }};
  EXPECT_EQ(InstallProtocol(launcher), Status::Success);
  EXPECT_EQ(BootOptionBoot(1), Status::Timeout);
  EXPECT_TRUE(bed::Launches().empty());
  EXPECT_EQ(RunToBoot().post_state, PostState::Booting);
}

TEST_F(LaunchTest, ALoaderRefusedBySecureBootGivesTheViolationBox) {
  PutLoader(1, "unsigned");
  Load();
  bed::FailCall(bed::Call::LoadImage, Status::AccessDenied);
  bed::Start([] { EXPECT_TRUE(Failed(BootOptionBoot(1))); });
  EXPECT_TRUE(bed::ConsoleShows(u"Secure Boot Violation")) << bed::ConsoleText();
  bed::Press(efi::kCharEnter);
  EXPECT_TRUE(bed::RunToEnd());
  EXPECT_TRUE(bed::Launches().empty());
}

// In list order: a, which is off, then b, c and d.
class BootMenuTest : public LaunchTest {
 protected:
  BootMenuTest() {
    PutLoader(1, "a", kInactive);
    PutLoader(2, "b");
    PutLoader(3, "c");
    PutLoader(4, "d");
    PutOrder({4, 2, 3});
    Load();
    RunToBoot().post_state = PostState::RunToBoot;
    EXPECT_EQ(BootMenuInit(), Status::Success);
  }

  static Names LaunchedAfter(void (*menu)(), std::initializer_list<bed::Key> keys) {
    bed::Start([menu] {
      menu();
      CallHook<HookId::BootMenu>();
    });
    for (const bed::Key key : keys) bed::Press(key);
    EXPECT_TRUE(bed::RunToEnd());
    return bed::LaunchedNames();
  }

  static constexpr efi::ScanCode kDown = efi::ScanCode::Down;
};

TEST_F(BootMenuTest, TheChoiceBootsFirstAndThenTheOtherEnabledEntries) {
  EXPECT_EQ(LaunchedAfter(ShowPostBootMenu, {kDown, efi::kCharEnter}), (Names{"c", "b", "d"}));
}

TEST_F(BootMenuTest, EscapeBootsTheEnabledEntriesInBootOrder) {
  EXPECT_EQ(LaunchedAfter(ShowPostBootMenu, {efi::ScanCode::Escape}), (Names{"d", "b", "c"}));
}

TEST_F(BootMenuTest, EnterSetupBootsNothing) {
  EXPECT_EQ(LaunchedAfter(ShowPostBootMenu, {kDown, kDown, kDown, efi::kCharEnter}), Names{});
  EXPECT_TRUE(RunToBoot().setup_requested);
}

TEST_F(BootMenuTest, BbsPopupScrollsAndShortensLongNames) {
  for (uint16_t number = 5; number <= 10; ++number) PutLoader(number, std::string(30, static_cast<char>('a' + number)));
  Load();
  EXPECT_EQ(BootMenuInit(), Status::Success);
  bed::Start(BbsMenuPopup);
  for (int i = 0; i < 12; ++i) bed::Press(kDown);
  EXPECT_TRUE(bed::ConsoleShows(std::u16string(25, u'k') + u"...")) << bed::ConsoleText();
  EXPECT_TRUE(bed::ConsoleShows(u"▲"));
  bed::Press(efi::kCharEnter);
  EXPECT_EQ(BootOverrideIndex(), 9);
}

}  // namespace
}  // namespace ovi
