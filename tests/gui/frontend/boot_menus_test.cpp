#include "gui/frontend/boot_menus/boot_option_kind.h"
#include "platform/board/board_item_control.h"
#include "platform/board/setup_variables.h"
#include "platform/uefi/device_path_nodes.h"
#include "tests/boot/load_options_fixture.h"
#include "tests/gui/frontend/menus_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

class BootMenusTest : public LoadOptionsTest {
 protected:
  // Neither the numbers, nor the order in which the firmware lists the options, nor BootOrder agree.
  void PutFiveOptions() {
    PutLoader(7, "Echo");
    PutLoader(2, "Alpha", kInactive);
    PutLoader(9, "Charlie");
    PutLoader(1, "Delta", kInactive);
    PutLoader(4, "Bravo");
    PutOrder({2, 4, 9, 1, 7});
  }

  static void PutCsmOn() {
    efi::SetupVariable setup{};
    setup.csm_choice = setup.csm_state = efi::kCsmOn;
    EXPECT_EQ(WriteVariable({efi::kSetupVariableName, efi::kSetupVariableGuid}, efi::kVariableStored, BytesOf(setup)),
              Status::Success);
  }

  static void OpenOviBootMenu() {
    Press(ScanCode::F7);
    Press(ScanCode::F8);
  }

  static Texts ShownOptions() { return ShownOf({u"Alpha", u"Bravo", u"Charlie", u"Delta", u"Echo"}); }
};

TEST_F(BootMenusTest, KindsGoByTheDevicePath) {
  const auto legacy = [](efi::BbsDeviceType type) {
    return DevicePath().With(efi::path::kBbs, BytesOf(efi::BbsNode{static_cast<uint16_t>(type), 0}));
  };
  const DevicePath usb = DevicePath().With(efi::path::kUsb, BytesOf(efi::UsbNode{}));
  const std::pair<DevicePath, BootKind> kCases[] = {
      {legacy(efi::BbsDeviceType::Floppy), BootKind::Floppy},
      {legacy(efi::BbsDeviceType::CdRom), BootKind::CdRom},
      {legacy(efi::BbsDeviceType::Usb), BootKind::Usb},
      {legacy(efi::BbsDeviceType::Bev), BootKind::HardDisk},
      {usb.With(efi::path::kCdRom, Bytes(20)).WithFile(kDefaultLoader), BootKind::CdRom},
      {usb.With(efi::path::kHardDrive, BytesOf(efi::HardDriveNode{})), BootKind::HardDisk},
  };
  uint16_t number = 0;
  for (const auto& [path, kind] : kCases) {
    BootOptions().Add({LoadOption{.path = path}, number});
    EXPECT_EQ(BootOptionKind(number), kind) << number;
    ++number;
  }
  EXPECT_EQ(BootOptionKind(number), BootKind::HardDisk);
}

TEST_F(BootMenusTest, F8AtPostBootsTheChoiceFirst) {
  PutFiveOptions();
  PressDuringPost(ScanCode::F8);
  ASSERT_TRUE(RunUntil(InSetup));
  Settle();
  EXPECT_EQ(ShownOptions(), (Texts{u"Echo", u"Charlie", u"Bravo"}));
  ClickText(u"Charlie");
  ASSERT_TRUE(RunUntil([] { return !Launches().empty(); }));
  EXPECT_EQ(LaunchedNames().front(), "Charlie");
}

TEST_F(BootMenusTest, EscInThePostMenuBootsTheEnabledOptionsInBootOrder) {
  PutFiveOptions();
  PressDuringPost(ScanCode::F8);
  ASSERT_TRUE(RunUntil(InSetup));
  Press(ScanCode::Escape);
  ASSERT_TRUE(RunUntil([] { return Launches().size() >= 3; }));
  EXPECT_EQ(LaunchedNames(), (Names{"Bravo", "Charlie", "Echo"}));
}

TEST_F(BootMenusTest, TheGraphicalMenuBootsEachEnabledEntryAndComesBack) {
  PutFiveOptions();
  EnterSetup();
  OpenOviBootMenu();
  EXPECT_EQ(ShownOptions(), (Texts{u"Bravo", u"Charlie", u"Echo"}));
  constexpr int kBandTop = 174, kBandHeight = 420;
  MovePointer(0, 0);
  Settle();
  EXPECT_TRUE(MatchesPicture("menus/boot_menu", Screen().Crop(0, kBandTop, Screen().width, kBandHeight)));

  Press(ScanCode::End);
  PressEnter();
  for (const char16_t* name : {u"Bravo", u"Charlie"}) {
    ASSERT_TRUE(TheRun().OviPageShown());
    Press(ScanCode::F8);
    ClickText(name);
  }
  EXPECT_EQ(LaunchedNames(), (Names{"Echo", "Bravo", "Charlie"}));

  Press(ScanCode::F8);
  ClickText(u"Cancel");
  Press(ScanCode::F8);
  Press(ScanCode::Escape);
  EXPECT_TRUE(TheRun().OviPageShown());
  EXPECT_EQ(Launches().size(), 3u);
}

TEST_F(BootMenusTest, TheGraphicalMenuCopesWithHundredsOfDisabledEntries) {
  constexpr uint16_t kDisabled = 300;
  OptionOrder order;
  for (uint16_t number = 0; number < kDisabled; ++number) {
    PutLoader(number, "Off", kInactive);
    order.push_back(number);
  }
  PutLoader(kDisabled, "Alpha");
  order.push_back(kDisabled);
  PutOrder(order);
  EnterSetup();
  OpenOviBootMenu();
  PressEnter();
  EXPECT_EQ(LaunchedNames(), Names{"Alpha"});
}

TEST_F(BootMenusTest, F8NeedsTheOviPageAnEntryAndTheBoardsSwitch) {
  EnterSetup();
  Press(ScanCode::F8);
  EXPECT_TRUE(TheRun().AdvancedPageShown());

  OpenOviBootMenu();
  EXPECT_TRUE(Shows(u"The system cannot find any bootable devices."));
  PressEnter();
  EXPECT_TRUE(TheRun().OviPageShown());

  EXPECT_EQ(DeleteVariable(efi::kBoardItemControlVariable), Status::Success);
  ASSERT_EQ(WriteVariable(efi::kBoardItemControlVariable, efi::kVariableStored, BytesOf(efi::BoardItemControl{})),
            Status::Success);
  Press(ScanCode::F8);
  EXPECT_TRUE(TheRun().OviPageShown());
}

TEST_F(BootMenusTest, TheBbsPopupBootsEachEntryAndEachLegacyDevice) {
  PutFiveOptions();
  PutCsmOn();
  for (const Bus bus : {Bus::Sata, Bus::Sata, Bus::Usb}) Drive::Attach({.bus = bus});
  EnterStartMenu();
  ClickText(u"BBS Menu");
  EXPECT_EQ(ShownOptions(), (Texts{u"Bravo", u"Charlie", u"Echo", u"Alpha", u"Delta"}));
  EXPECT_TRUE(ScreenMatches("menus/bbs_popup"));

  Press(ScanCode::Escape);
  ClickText(u"Cancel");
  for (const char16_t* name : {u"Charlie", u"Delta", u"Bravo"}) {
    ClickText(name);
    ASSERT_TRUE(Shows(kStartMenuText));
    ClickText(u"BBS Menu");
  }
  EXPECT_EQ(LaunchedNames(), (Names{"Charlie", "Delta", "Bravo"}));

  ClickText(TextWith(u"SATA Device 2"));
  // The other disks are tried too, but only after the chosen one has failed.
  EXPECT_LT(ConsoleText().find("Legacy Hard Drive 2"), ConsoleText().find("Legacy Hard Drive 1"));
}

TEST_F(BootMenusTest, TheBootPopupStoresTheDraggedOrderWithItsDisabledOptions) {
  PutFiveOptions();
  EnterStartMenu();
  ClickText(u"Boot Order");
  EXPECT_TRUE(ScreenMatches("menus/boot_popup"));
  DragText(u"Echo", u"Bravo");
  DragText(u"Delta", u"Bravo");
  const OptionOrder kDragged = {7, 1, 4, 9, 2};

  ClickText(u"Exit (ESC)");
  ClickText(u"Cancel");
  EXPECT_EQ(ShownOptions(), (Texts{u"Echo", u"Delta", u"Bravo", u"Charlie", u"Alpha"}));
  EXPECT_NE(Stored(), kDragged);
  Press(ScanCode::Escape);
  ASSERT_TRUE(Shows(u"Save configuration and exit?"));
  PressEnter();
  EXPECT_EQ(Stored(), kDragged);

  // A later save must not bring the old order back.
  ClickText(u"Enter Setup");
  SaveWithReview();
  std::vector<uint16_t> order = Stored();
  EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), kDragged.begin(), kDragged.end()));
  std::erase_if(order, [](uint16_t number) { return !BootOptionFindByNumber(number)->active(); });
  EXPECT_EQ(order, (OptionOrder{7, 4, 9}));
}

TEST_F(BootMenusTest, TheDraggedOrderIsWhatBootsNext) {
  OptionOrder order;
  for (uint16_t number = 0; number < 12; ++number) {
    PutLoader(number, "Option " + std::to_string(number));
    order.push_back(number);
  }
  PutOrder(order);
  EnterStartMenu();
  ClickText(u"Boot Order");
  DragText(u"Option 3", u"Option 0");
  Press(ScanCode::Escape);
  PressEnter();
  EXPECT_EQ(Stored(), (OptionOrder{3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
  ClickText(u"Continue Booting");
  ASSERT_TRUE(RunUntil([] { return !Launches().empty(); }));
  EXPECT_EQ(LaunchedNames().front(), "Option 3");
}

TEST_F(BootMenusTest, AnOrderThatWasLeftUnansweredIsNeverStored) {
  PutLoader(0, "Alpha");
  PutLoader(1, "Bravo");
  PutOrder({0, 1});
  EnterStartMenu();
  const auto drag_and_run_away = [] {
    ClickText(u"Boot Order");
    DragText(u"Bravo", u"Alpha");
    Press(ScanCode::Escape);
    Press(ScanCode::Escape);
  };
  drag_and_run_away();
  ClickText(u"Boot Order");
  Press(ScanCode::Escape);
  PressEnter();
  EXPECT_EQ(Stored(), (OptionOrder{0, 1}));

  drag_and_run_away();
  ClickText(u"Enter Setup");
  SaveWithReview();
  EXPECT_EQ(Stored(), (OptionOrder{0, 1}));
}

}  // namespace
}  // namespace ovi::bed
