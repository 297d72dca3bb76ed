/*
 * Plays through the firmware update page as a user would: choosing a drive and a file, answering
 * the questions, watching the write and the reset. The order is fixed, with the drives and files
 * in place before the utility opens, then the reading of a file, then the question that starts the
 * write. The flash part in memory shows afterwards whether anything was written, and its hook lets
 * a test look in, delay or fail in the middle of a write. The last tests start from other boot
 * modes or with a capsule handed over at boot.
 */
#include "update/flash_page.h"

#include <random>

#include "base/bytes.h"
#include "base/format.h"
#include "gui/framework/view.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "gui/frontend/items/theme.h"
#include "platform/board/board_item_control.h"
#include "platform/board/boot_flow.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "platform/uefi/console_control.h"
#include "platform/uefi/runtime_services.h"
#include "tests/update/flash_fixture.h"
#include "update/online_update_role.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

constexpr std::u16string_view kUpdateQuestion = u"Do you really want to update BIOS?";
constexpr std::u16string_view kSuccess = u"Update successfully! System will be reset!";
constexpr std::u16string_view kNotUefi = u"Selected file is not a UEFI BIOS!";
constexpr std::u16string_view kNotProper = u"Selected file is not a proper BIOS!";
constexpr uint32_t kLasting = efi::kVariableNonVolatile | efi::kVariableBootServiceAccess;

// Waits at most three seconds. It asks first whether the setup is running, because the texts are
// looked for in its window.
bool Appears(std::u16string_view text) {
  return RunUntil([text] { return InSetup() && Shows(text); }, Seconds(3));
}

bool KeyboardLocked() {
  auto* console = LocateProtocol<efi::ConsoleControlProtocol>();
  efi::Boolean locked = false;
  EXPECT_EQ(console->GetMode(console, nullptr, nullptr, &locked), Status::Success);
  return locked;
}

void OfferInternet(bool offered) {
  // Changes one field of the stored variable and keeps the rest; without a stored variable it
  // starts from the defaults.
  efi::BoardItemControl board = efi::ReadBoardItemControl().value_or(efi::BoardItemControl{});
  board.flash_method_popup = offered;
  ASSERT_EQ(WriteVariable(efi::kBoardItemControlVariable, kLasting, BytesOf(board)), Status::Success);
}

class FlashPageTest : public FlashTest {
 protected:
  // With the choice of methods switched off, the page opens directly on the files. Tests that want
  // the choice switch it on themselves.
  FlashPageTest() { OfferInternet(false); }

  // Attached before a test's own drives; the tests find it as fs0 and the next one as fs1.
  Drive& usb_ = Drive::Attach();
};

TEST_F(FlashPageTest, ACapsuleInAFolderIsShownFlashedAndFollowedByAReset) {
  Drive::Attach({.bus = Bus::Sata, .capacity = uint64_t{512} << 20});
  for (const auto* name :
       {u"\\BIOS\\NEW.CAP", u"\\BIOS\\old.cap.bak", u"\\BIOS\\other.Cap", u"\\BIOS\\Archive\\a.txt"}) {
    // All files get the same good capsule, so only the name decides whether one is listed.
    usb_.Put(name, GoodCapsule());
  }
  OpenUtility();
  // Opening the utility uses up the request, so the next start does not lead here again.
  EXPECT_EQ(ReadVariableAs<uint8_t>(efi::kEnterOviUpdateVariable), 0);
  ClickEntry(u"BIOS");
  EXPECT_TRUE(Shows(u"File Path: fs0:\\BIOS\\"));
  // Names in .CAP and in .cap are listed, as other tests show, but not this mixed spelling.
  EXPECT_FALSE(ShowsPart(u"other.Cap"));
  EXPECT_TRUE(ScreenMatches("flash_page"));

  ReadFile(u"NEW.CAP");
  EXPECT_TRUE(Shows(u"BIOS information:\n  Model: K200Z-FALCON\n  Ver. 4603\n  Date: 04/01/2019"));
  EXPECT_TRUE(ScreenMatches("flash_question"));
  EXPECT_TRUE(PartIsUntouched());

  std::vector<Picture> screens;
  // Takes a picture before each write. If two neighbours are equal, the progress bar did not move
  // between two writes.
  part_.before_write = [&screens](size_t) {
    screens.push_back(Screen());
    return Status::Success;
  };
  // Moves the pointer into the corner, so that it does not lie over the window in the compared
  // pictures.
  MovePointer(theme::kScreenWidth - 1, theme::kScreenHeight - 1);
  PressEnter();
  ASSERT_TRUE(Appears(kSuccess));
  EXPECT_TRUE(PartHolds(GoodImage()));
  EXPECT_EQ(std::adjacent_find(screens.begin(), screens.end()), screens.end()) << "the bar stood still";
  EXPECT_TRUE(MatchesPicture("flash_progress", screens[screens.size() / 2]));

  EXPECT_TRUE(KeyboardLocked());
  // The reset comes by itself between four and six seconds after the success message.
  RunFor(Seconds(4));
  EXPECT_FALSE(ResetSeen());
  RunFor(Seconds(2));
  EXPECT_EQ(ResetSeen(), efi::ResetType::Cold);
}

TEST_F(FlashPageTest, BadFilesLeaveNoTraceAndAGoodOneStillFlashes) {
  Bytes noise(100'000);
  // The generator has its default seed, so the noise is the same in each run.
  std::generate(noise.begin(), noise.end(), std::minstd_rand());
  const Bytes good = GoodCapsule();
  Bytes damaged = good;
  // One flipped bit leaves all sizes as they were. The file still reads as an image, and only the
  // check of its contents can refuse it.
  damaged[good.size() / 2] ^= 1;
  const struct {
    std::u16string name;
    Bytes contents;
    std::u16string_view message;
  } files[] = {
      {u"empty.cap", {}, u"Reading failed!"},
      {u"noise.cap", noise, kNotUefi},
      {u"cut.cap", ToVector(Slice(good, 0, good.size() - 1)), kNotUefi},
      {u"cut-image.cap", tools::PackCapsule(Slice(GoodImage(), 0, 100'000)), kNotUefi},
      {u"damaged.cap", damaged, kNotProper},
      {u"other.cap", tools::PackCapsule(ImageWith(tools::FlashDriverFile(FlashDriverProgram()), "K100")), kNotProper},
      {u"declined.cap", good, kUpdateQuestion},
  };
  for (const auto& file : files) usb_.Put(file.name, file.contents);
  OpenUtility();
  // Both are recorded before the first file is read. Reading an image may start the flash driver
  // inside it, and after each refusal the list of instances and the resources held must be as
  // before.
  const std::vector<efi::FlashUpdateProtocol*> platform = FlashInstances();
  const Holdings holdings = CurrentHoldings();

  for (const auto& file : files) {
    SCOPED_TRACE(testing::PrintToString(file.name));
    ReadFile(file.name);
    EXPECT_TRUE(Shows(file.message));
    // Escape closes an error message and also answers the update question of the last file with
    // no.
    Press(ScanCode::Escape);
    EXPECT_TRUE(The<FlashPage>().IsShown());
    EXPECT_TRUE(PartIsUntouched());
    EXPECT_EQ(FlashInstances(), platform);
    EXPECT_EQ(CurrentHoldings(), holdings);
  }

  // Flashes the same file in the same session, after all the refusals and its own rejection.
  ReadFile(u"declined.cap");
  ClickText(u"Yes");
  ASSERT_TRUE(Appears(kSuccess));
  // Confirming the message resets at once, without the wait.
  ClickText(u"Ok");
  EXPECT_EQ(ResetSeen(), efi::ResetType::Cold);
  EXPECT_TRUE(PartHolds(GoodImage()));
}

TEST_F(FlashPageTest, KeysAndClicksDuringTheWriteDoNothing) {
  usb_.Put(u"A.CAP", GoodCapsule());
  OpenUtility(efi::BootMode::Recovery);
  ReadFile(u"A.CAP");
  bool writing = false;
  part_.before_write = [&writing](size_t) {
    writing = true;
    // Each write takes a second, which leaves time to send input while the update is running.
    Stall(Seconds(1));
    return Status::Success;
  };
  PressEnter();
  ASSERT_TRUE(RunUntil([&writing] { return writing; }));

  for (const Key key : {Key(ScanCode::Escape), Key(u'\r'), Key(ScanCode::F12), Key(u'\r')}) {
    QueueKey(key);
    // Longer than one write, so the page has had a chance to react to the key before the check.
    RunFor(Milliseconds(1100));
    EXPECT_TRUE(The<FlashPage>().IsShown());
  }
  const kit::IntRect entry = FindText(u"fs0:\\ [64 MB]")->GetBounds();
  MovePointer(entry.left + 5, entry.top + 5);
  // Pressed and then released, which makes a full click on the drive's entry.
  for (const Button button : {Button::Left, Button::None}) {
    HoldButton(button);
    RunFor(Milliseconds(1100));
  }
  // The path now names the file after the image's model and version instead of A.CAP.
  EXPECT_TRUE(Shows(u"File Path: fs0:\\K200Z-FALCON-TARV-4603.CAP"));
  EXPECT_TRUE(Shows(u"Processing..."));

  ASSERT_TRUE(RunUntil([] { return ResetSeen().has_value(); }));
  EXPECT_TRUE(PartHolds(GoodImage()));
  // F12 made no screen capture during the write, or there would be a second file on the drive.
  EXPECT_EQ(usb_.FilePaths().size(), 1u);
}

TEST_F(FlashPageTest, AfterAFailedWriteTheKeyboardCanTryAgain) {
  usb_.Put(u"A.CAP", GoodCapsule());
  OpenUtility(efi::BootMode::Recovery);
  part_.before_write = [](size_t offset) {
    // The write at offset 0 succeeds, so the failure comes when the part has already been changed.
    if (offset == 0) return Status::Success;
    // This Enter arrives during the write. It must be dropped, or it would close the failure
    // message before anyone has read it.
    QueueKey(u'\r');
    return Status::DeviceError;
  };
  ReadFile(u"A.CAP");
  PressEnter();
  Settle();
  ASSERT_TRUE(Shows(u"BIOS update failed!"));
  EXPECT_TRUE(ShowsPart(u"The flash part could not be written."));

  part_.before_write = nullptr;
  PressEnter();
  EXPECT_TRUE(Shows(u"Help"));
  EXPECT_FALSE(Shows(u"Processing..."));
  // Three times Enter: on the file, on the question whether to read it, and on the update
  // question.
  for (int i = 0; i < 3; ++i) PressEnter();
  ASSERT_TRUE(Appears(kSuccess));
  EXPECT_TRUE(PartHolds(GoodImage()));
}

TEST_F(FlashPageTest, ACaptureLeavesTheQuestionOpenAndUnanswered) {
  usb_.Put(u"A.CAP", GoodCapsule());
  OpenUtility();
  ReadFile(u"A.CAP");
  // The capture asks for a confirmation and then reports success. Both of its windows lie over the
  // update question, and the two Enters must answer them and not the question.
  Press(ScanCode::F12);
  PressEnter();
  ASSERT_TRUE(Shows(u"Screen Capture Successfully"));
  PressEnter();
  Settle();
  ASSERT_TRUE(Shows(kUpdateQuestion));
  EXPECT_TRUE(PartIsUntouched());

  ClickText(u"Yes");
  EXPECT_TRUE(Appears(kSuccess));
}

constexpr std::u16string_view kPathTooLong = u"The path would be longer than 349 characters.";

TEST_F(FlashPageTest, TheKeyboardWalksThroughDrivesAndFolders) {
  // One folder of 200 characters makes a path of 206 with the drive in front, which is allowed. A
  // second one inside it would make 407, above the limit of 349.
  const std::u16string long_name(200, u'L');
  Drive& second = Drive::Attach({.bus = Bus::Sata});
  second.Put(u"\\" + long_name + u"\\" + long_name + u"\\A.CAP", {});
  OpenUtility();
  Press(ScanCode::Down);
  PressEnter();
  EXPECT_TRUE(Shows(u"File Path: fs1:\\"));
  PressEnter();
  const std::u16string inside = u"File Path: fs1:\\" + long_name + u"\\";
  EXPECT_TRUE(Shows(inside));

  // The first entry inside a folder leads back to its parent, so Down goes past it to the inner
  // folder.
  Press(ScanCode::Down);
  PressEnter();
  EXPECT_TRUE(Shows(kPathTooLong));
  PressEnter();
  EXPECT_TRUE(Shows(inside));
  Press(ScanCode::Up);
  PressEnter();
  EXPECT_TRUE(Shows(u"File Path: fs1:\\"));

  // Left goes from the files to the list of drives, and Right goes back.
  Press(ScanCode::Left);
  EXPECT_TRUE(FocusedText().ends_with(u"[64 MB]"));
  Press(ScanCode::Right);
  Press(u'\t');
  EXPECT_EQ(FocusedText(), u"Exit");
  // Exit and Escape ask the same question. No stays on the page, and Yes leads to the main page.
  PressEnter();
  ClickText(u"No");
  EXPECT_TRUE(The<FlashPage>().IsShown());
  Press(ScanCode::Escape);
  ClickText(u"Yes");
  EXPECT_TRUE(TheRun().MainPageShown());
}

TEST_F(FlashPageTest, AFolderOfFiveThousandFilesOpensWithTheLastWithinReach) {
  constexpr size_t kFiles = 5000;
  // The numbers are padded to four digits, so the order by name is also the order by number and
  // F4999 comes last.
  for (size_t i = 0; i < kFiles; ++i) usb_.Put(Format(u"\\MANY\\F%04d.CAP", i), {});
  OpenUtility();
  ClickEntry(u"MANY");
  ASSERT_TRUE(Shows(u"File Path: fs0:\\MANY\\"));
  EXPECT_FALSE(ShowsPart(u"F4999.CAP"));
  Press(ScanCode::End);
  Settle();
  EXPECT_TRUE(ShowsPart(u"F4999.CAP"));
  EXPECT_FALSE(ShowsPart(u"F0000.CAP"));
  // Enter acts on the focused entry, so this shows that End has moved the focus and not just the
  // view.
  PressEnter();
  ASSERT_TRUE(Shows(u"Do you want to read this file?"));
  ClickText(u"Yes");
  // The files are empty, so a failed reading is the expected answer.
  EXPECT_TRUE(Shows(u"Reading failed!")) << "the last file was chosen";
  PressEnter();
  Press(ScanCode::Home);
  Settle();
  EXPECT_TRUE(ShowsPart(u"F0000.CAP"));
}

TEST_F(FlashPageTest, AFileWhosePathIsTooLongIsRefusedWithAMessage) {
  const std::u16string folder(100, u'F');
  // The name has 255 characters. With the drive and a folder of 100 the path has 361, while the
  // folder alone stays well below 349 and can be opened.
  const std::u16string name = std::u16string(251, u'N') + u".CAP";
  usb_.Put(u"\\" + folder + u"\\" + name, GoodCapsule());
  OpenUtility();
  ClickEntry(folder);
  ClickEntry(name);
  EXPECT_TRUE(Shows(kPathTooLong));
  PressEnter();
  EXPECT_TRUE(The<FlashPage>().IsShown());
  EXPECT_FALSE(Shows(u"Do you want to read this file?"));
}

TEST_F(FlashPageTest, TheEncryptionNoticeComesOnlyWithAnActiveTpm) {
  usb_.Put(u"A.CAP", GoodCapsule());
  OpenUtility();
  constexpr VariableName kSetup{efi::kSetupVariableName, efi::kSetupVariableGuid};
  // The notice needs both support in the stored variable and a TPM that the live buffer does not
  // call absent, which leaves the last pair. The two values are set in different places on
  // purpose: one through the variable service, the other in the buffer in memory.
  for (const auto& [stored_support, cached_absent] : {std::pair(0, 0), {1, 1}, {1, 0}}) {
    uint32_t attributes = 0;
    // Also fetches the attributes, so that the variable is written back with the same ones.
    Bytes stored = *ReadVariable(kSetup, &attributes);
    stored[offsetof(efi::SetupVariable, tpm_support)] = stored_support;
    EXPECT_EQ(WriteVariable(kSetup, attributes, stored), Status::Success);
    FindVariableBuffer(kSetup.name, kSetup.vendor)[offsetof(efi::SetupVariable, tpm_absent)] = cached_absent;

    ClickEntry(u"A.CAP");
    EXPECT_EQ(bool(Shows(u"Important Notice!!!")), stored_support && !cached_absent);
    // Both the notice and the question about reading have a No, so this works in all three cases.
    ClickText(u"No");
    EXPECT_TRUE(The<FlashPage>().IsShown());
  }
}

TEST_F(FlashPageTest, WhereTheLiveStateIsUnknownTheStoredSettingAsksForTheNotice) {
  usb_.Put(u"A.CAP", GoodCapsule());
  OpenUtility(efi::BootMode::Recovery);
  // Without this protocol there is no live value to ask, so the stored support setting alone
  // decides.
  ASSERT_FALSE(LocateProtocol<efi::ExtProtocol>());
  constexpr VariableName kSetup{efi::kSetupVariableName, efi::kSetupVariableGuid};
  for (const uint8_t stored_support : {1, 0}) {
    uint32_t attributes = 0;
    Bytes stored = *ReadVariable(kSetup, &attributes);
    stored[offsetof(efi::SetupVariable, tpm_support)] = stored_support;
    EXPECT_EQ(WriteVariable(kSetup, attributes, stored), Status::Success);

    ClickEntry(u"A.CAP");
    EXPECT_EQ(bool(Shows(u"Important Notice!!!")), stored_support == 1);
    ClickText(u"No");
    EXPECT_TRUE(The<FlashPage>().IsShown());
  }
}

TEST_F(FlashPageTest, AMethodIsSelectedFirstAndThenTaken) {
  // Counts the starts and lets the test switch the network on and off. The page works with this
  // very object, so the later change of network_on takes effect.
  struct : OnlineUpdateRole {
    bool NetStackEnsureEnabled() override { return network_on; }
    void NetUpdateStart() override { ++starts; }
    bool network_on = false;
    int starts = 0;
  } online;
  OpenUtility();
  EXPECT_FALSE(ShowsPart(u"Internet"));
  OfferInternet(true);
  The<FlashPage>().SetOnlineUpdate(online);
  // The page is opened again after the setting has changed, and now begins with the choice of a
  // method.
  WithinSetup([] { The<FlashPage>().Open(); });

  ClickText(u"Next");
  ClickText(u"via Internet");
  EXPECT_TRUE(ScreenMatches("flash_method"));
  ClickText(u"Next");
  // Next takes the selected method, but the network could not be enabled, so no update starts.
  EXPECT_EQ(online.starts, 0);
  online.network_on = true;
  // The method is still selected, so one click on it is enough to take it.
  ClickText(u"via Internet");
  EXPECT_EQ(online.starts, 1);

  const kit::IntRect button = FindText(u"via Storage Devices(s)")->GetBounds();
  // This point lies 60 pixels above the label. A click there does not open the page yet; the next
  // one, on the label, does.
  Click((button.left + button.right) / 2, button.top - 60);
  EXPECT_FALSE(The<FlashPage>().IsShown());
  ClickText(u"via Storage Devices(s)");
  EXPECT_EQ(FocusedText(), u"fs0:\\ [64 MB]");
  ClickText(u"Internet (Offline)");
  EXPECT_EQ(online.starts, 2);
}

TEST_F(FlashTest, LeavingInRecoveryModeResetsEvenWithoutDrives) {
  OfferInternet(true);
  // In this mode the page comes up directly, although the choice of methods is switched on. This
  // fixture attaches no drive, so the list is empty.
  OpenUtility(efi::BootMode::Recovery);
  EXPECT_TRUE(The<FlashPage>().IsShown());
  PressEnter();
  PressEnter();
  EXPECT_EQ(ResetSeen(), efi::ResetType::Cold);
}

TEST_F(FlashTest, APendingUpdateIsFlashedWithoutAQuestion) {
  const Bytes capsule = GoodCapsule();
  // The block refers to the bytes by address, so the capsule has to live until the update is over.
  AddCapsuleHob(capsule.data(), capsule.size());
  OpenUtility(efi::BootMode::FlashUpdate);
  ASSERT_TRUE(RunUntil([] { return ResetSeen().has_value(); }));
  EXPECT_TRUE(PartHolds(GoodImage()));
}

TEST_F(FlashTest, APendingUpdateThatFailsLeadsToThePageAndLeavingThatResets) {
  Bytes capsule = GoodCapsule();
  // Flips one bit in the last byte, so the capsule keeps its size and the update is refused before
  // anything is written.
  capsule.back() ^= 1;
  AddCapsuleHob(capsule.data(), capsule.size());
  OpenUtility(efi::BootMode::FlashUpdate);
  EXPECT_TRUE(Shows(u"Update failed!"));
  PressEnter();
  EXPECT_TRUE(The<FlashPage>().IsShown());
  // Escape asks whether to leave and Enter agrees. In this boot mode that ends in a reset and not
  // on the main page.
  Press(ScanCode::Escape);
  PressEnter();
  EXPECT_EQ(ResetSeen(), efi::ResetType::Cold);
  EXPECT_TRUE(PartIsUntouched());
}

TEST_F(FlashTest, ACapsuleIsIgnoredInAnyOtherBootMode) {
  const Bytes capsule = GoodCapsule();
  AddCapsuleHob(capsule.data(), capsule.size());
  OpenUtility(efi::BootMode::Recovery);
  // The page waits for the user as if there were no capsule.
  EXPECT_TRUE(Shows(u"Help"));
  EXPECT_TRUE(PartIsUntouched());
}

}  // namespace
}  // namespace ovi::bed
