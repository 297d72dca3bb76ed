/*
 * Drives the start menu by keys, clicks and drags, and checks what gets launched, which page
 * appears and in which order the buttons stand. The order lives in a variable that a test either
 * writes with PutOrder or gets stored by saving in an earlier boot, and reads back with
 * StoredOrder. Launches accumulate over a test, so later checks list the earlier programs too.
 */
#include "base/bytes.h"
#include "gui/frontend/start_menu/layout_order.h"
#include "platform/uefi/shell.h"
#include "tests/gui/frontend/menus_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using StartMenuTest = SetupTest;

// The captions in default order, which correspond to the stored numbers 5 to 9.
const Texts kButtons = {u"Enter Setup", u"Continue Booting", u"Launch Shell", u"Boot Order", u"BBS Menu"};

void PutOrder(ByteSpan order) {
  EXPECT_EQ(WriteVariable(kLayoutOrderVariable, efi::kVariableStored, order), Status::Success);
}

// A variable that cannot be read gives an empty order, which is how the drag test sees that
// nothing is stored yet.
ItemOrder StoredOrder() { return ElementsOf<uint16_t>(ReadVariable(kLayoutOrderVariable).value_or({})); }

TEST_F(StartMenuTest, AllFiveButtonsWorkByKeyboard) {
  Drive::Attach().Put(kDefaultLoader, OperatingSystem("system"));
  SetVolumeFile(efi::kBuiltInShellFile, Program("shell"), efi::SectionType::Pe32);
  EnterStartMenu();
  EXPECT_EQ(ShownOf(kButtons), kButtons);
  PointAtText(u"Launch Shell");
  EXPECT_TRUE(ScreenMatches("menus/start_menu"));

  PressEnter();
  EXPECT_TRUE(TheRun().AdvancedPageShown());
  GoToStartMenu();

  MoveFocusTo(u"Launch Shell", ScanCode::Right);
  PressEnter();
  EXPECT_EQ(LaunchedNames(), std::vector<std::string>{"shell"});

  // Focus has to stay on the button just used, because each round moves one step: from Launch
  // Shell to Boot Order, then on to BBS Menu.
  for (const char16_t* hint : {u"Drag the options", u"Choose a device"}) {
    Press(ScanCode::Right);
    PressEnter();
    EXPECT_TRUE(ShowsPart(hint));
    Press(ScanCode::Escape);
    PressEnter();
  }

  MoveFocusTo(u"Continue Booting", ScanCode::Left);
  PressEnter();
  RunUntil(Halted);
  EXPECT_EQ(LaunchedNames(), (std::vector<std::string>{"shell", "system"}));
}

TEST_F(StartMenuTest, WithoutABuiltInShellTheDrivesAreTriedAndTheScreenComesBack) {
  RemoveVolumeFile(efi::kBuiltInShellFile);
  Drive& drive = Drive::Attach();
  EnterStartMenu();
  ClickText(u"Launch Shell");
  Settle();
  // Taken after the failed search, so it is the state that the successful launch has to return to.
  const bed::Picture before = Screen();

  // The program replaces the display modes while it runs, so an unchanged picture afterwards means
  // that the screen was set up again.
  drive.Put(u"\\shell.efi", Program("shell", [](efi::Handle) {
              SetDisplayModes({{800, 600}, {1024, 768}});
              return Status::Success;
            }));
  ClickText(u"Launch Shell");
  Settle();
  EXPECT_EQ(LaunchedNames(), std::vector<std::string>{"shell"});
  EXPECT_TRUE(Screen() == before);
}

TEST_F(StartMenuTest, TheDraggedOrderIsStoredByTheNextSave) {
  const Texts kDragged = {u"Launch Shell", u"Enter Setup", u"Continue Booting", u"BBS Menu", u"Boot Order"};
  InEarlierBoot([&] {
    EnterStartMenu();
    DragText(u"Launch Shell", u"Enter Setup");
    DragText(u"Boot Order", u"BBS Menu");
    ASSERT_EQ(ShownOf(kButtons), kDragged);
    // Dropping a button must not count as a click on it, or the shell would have been tried.
    EXPECT_TRUE(Launches().empty());
    ClickText(u"Enter Setup");
    GoToStartMenu();
    EXPECT_EQ(ShownOf(kButtons), kDragged);
    // The new order already survives a change of page, but the variable stays unwritten until the
    // save.
    EXPECT_EQ(StoredOrder(), ItemOrder{});
    ClickText(u"Enter Setup");
    SaveWithReview();
  });
  EXPECT_EQ(StoredOrder(), (ItemOrder{7, 5, 6, 9, 8}));
  EnterStartMenu();
  EXPECT_EQ(ShownOf(kButtons), kDragged);
  ClickText(u"BBS Menu");
  EXPECT_TRUE(ShowsPart(u"Choose a device"));
}

TEST_F(StartMenuTest, AnOrderThatDoesNotNameEachButtonOnceGivesWayToTheDefault) {
  // In turn: too few entries, 6 twice with 5 missing, numbers outside 5 to 9, and all five
  // followed by a second 5.
  const ItemOrder kInvalid[] = {{9, 8}, {9, 8, 7, 6, 6}, {4, 3, 2, 1, 0}, {9, 8, 7, 6, 5, 5}};
  for (const ItemOrder& order : kInvalid) {
    PutOrder(BytesOfElements(order));
    EXPECT_EQ(ReadLayoutOrder(), (ItemOrder{5, 6, 7, 8, 9}));
  }
}

}  // namespace
}  // namespace ovi::bed
