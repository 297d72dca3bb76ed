#include "base/text.h"
#include "board/main_formset/varstores.h"
#include "board/profile_tool.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "gui/frontend/profiles/oc_profile_page.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using Paths = std::vector<std::u16string>;

constexpr std::u16string_view kSaveFailed = u"O.C. Profile failed to save the profile.";
constexpr std::u16string_view kRatio = u"CPU Core Ratio";
const Key kExportKey(ScanCode::F2, efi::kRightControl);

class ProfilePageTest : public BedTest {
 protected:
  static void OpenPage() {
    ClickText(u"Tool");
    Settle();
    ClickText(u"Tarv O.C. Profile");
    ASSERT_TRUE(OnPage());
  }
  static bool OnPage() { return The<OcProfilePage>().IsShown(); }
  static void LeavePage() {
    Press(ScanCode::Escape);
    ClickText(u"Yes");
    ASSERT_TRUE(TheRun().AdvancedPageShown());
  }

  static void ShowOverclocking() {
    ClickText(u"Overclocking");
    Settle();
  }
  static void SetRatio(std::u16string_view ratio) {
    ShowOverclocking();
    Enter(kRatio, ratio);
  }
  static Bytes CachedSetup() { return ToVector(FindVariableBuffer(efi::kSetupVariableName, efi::kSetupVariableGuid)); }

  static void SaveAs(std::u16string_view name, Key key = ScanCode::F2) {
    Press(key);
    Type(name);
    PressEnter();
  }
  static void ClickEntry(std::u16string_view name) {
    for (const std::u16string& text : ShownTexts()) {
      if (text.ends_with(u"  " + std::u16string(name))) return ClickText(text);
    }
    FAIL() << ShowsPart(name).message();
  }
  static void Load(std::u16string_view name) {
    ClickEntry(name);
    ClickText(u"Yes");
  }
  // The box says this, and the page is back once it is closed.
  static void ExpectMessage(std::u16string_view part) {
    EXPECT_TRUE(ShowsPart(part));
    PressEnter();
    Settle();
    EXPECT_TRUE(OnPage());
  }

  Drive& system_drive_ = Drive::Attach({.bus = Bus::Sata});
  Drive& usb_ = Drive::Attach();
};

TEST_F(ProfilePageTest, ListsTheUsbDrivesWithTheirFoldersAndProfiles) {
  usb_.Put(u"\\Profiles\\DAILY.CMO", Bytes(546));
  usb_.Put(u"\\Profiles\\notes.txt", Bytes(9));
  usb_.Put(u"\\Profiles\\quiet.cmo.bak", Bytes(546));
  Drive::Attach({.capacity = uint64_t{512} << 20}).Put(u"\\OTHER.CMO", Bytes(1));
  EnterSetup();
  OpenPage();
  EXPECT_TRUE(Shows(u"File Path: fs1:\\"));
  ClickEntry(u"Profiles");
  EXPECT_FALSE(ShowsPart(u"notes.txt"));
  Press(ScanCode::Down);
  EXPECT_TRUE(ScreenMatches("profile_page"));

  ClickEntry(u"..");
  EXPECT_TRUE(Shows(u"File Path: fs1:\\"));
  ClickText(u"fs1:\\ [USB 512 MB]");
  EXPECT_TRUE(Shows(u"File Path: fs2:\\"));
  EXPECT_TRUE(ShowsPart(u"OTHER.CMO"));

  // Neither a question answered with No nor another tool's popup ends the page.
  ClickText(u"Exit");
  ClickText(u"No");
  Press(ScanCode::F12);
  Press(ScanCode::Escape);
  EXPECT_TRUE(OnPage());
  LeavePage();
  EXPECT_EQ(FocusedPrompt(), u"Tarv O.C. Profile");
}

TEST_F(ProfilePageTest, ADriveWhoseRootCannotBeReadIsStillTheOneChosen) {
  usb_.Put(u"\\FIRST.CMO", Bytes(1));
  Drive& second = Drive::Attach({.capacity = uint64_t{512} << 20});
  EnterSetup();
  OpenPage();
  FailCall(Call::FileOpen, Status::DeviceError);
  ClickText(u"fs1:\\ [USB 512 MB]");
  EXPECT_TRUE(Shows(u"File Path: fs2:\\"));
  EXPECT_FALSE(ShowsPart(u"FIRST.CMO"));

  SaveAs(u"P");
  ExpectMessage(u"BIOS settings saved: fs2:\\P.CMO");
  EXPECT_EQ(second.FilePaths(), Paths{u"\\P.CMO"});
  EXPECT_EQ(usb_.FilePaths(), Paths{u"\\FIRST.CMO"});
}

TEST_F(ProfilePageTest, ASavedProfileRestoresTheSettings) {
  usb_.Put(u"\\FAST.CMO", Bytes(4000, 0xEE));
  EnterSetup();
  SetRatio(u"41");
  OpenPage();
  const Holdings held = CurrentHoldings();
  SaveAs(u"FAST");
  ExpectMessage(u"BIOS settings saved: fs1:\\FAST.CMO");
  EXPECT_EQ(usb_.FilePaths(), Paths{u"\\FAST.CMO"});
  EXPECT_EQ(CurrentHoldings(), held);
  LeavePage();

  SetRatio(u"25");
  OpenPage();
  const Bytes edited = CachedSetup();
  ClickEntry(u"FAST.CMO");
  ClickText(u"No");
  EXPECT_EQ(CachedSetup(), edited);
  Load(u"FAST.CMO");
  ExpectMessage(u"BIOS settings loaded successfully!");
  LeavePage();
  ShowOverclocking();
  EXPECT_EQ(ValueBeside(kRatio), u"41");

  Press(ScanCode::F10);
  PressEnter();
  ASSERT_TRUE(ResetSeen());
  EXPECT_EQ(ReadVariable(board::store::kSetup.variable)->at(BOARD_FIELD(core_ratio).offset), 41);
}

Bytes WithByteFlipped(Bytes file, size_t offset) {
  file.at(offset) ^= 1;
  return file;
}

Bytes Resealed(Bytes file) {
  uint32_t crc = 0;
  EXPECT_EQ(BootServices().CalculateCrc32(file.data() + sizeof(crc), file.size() - sizeof(crc), &crc), Status::Success);
  WriteAt(file, 0, crc);
  return file;
}

TEST_F(ProfilePageTest, ARefusedProfileChangesNothing) {
  EnterSetup();
  OpenPage();
  SaveAs(u"P");
  PressEnter();
  const Bytes good = *usb_.Get(u"\\P.CMO");
  LeavePage();
  SetRatio(u"25");
  OpenPage();
  const Bytes before = CachedSetup();

  const Bytes cut_short(good.begin(), good.end() - 1);
  const std::pair<Bytes, std::u16string_view> cases[] = {
      {WithByteFlipped(good, good.size() - 1), u"(File has been damaged)"},
      {Resealed(cut_short), u"(File has been damaged)"},
      {Bytes(3), u"(File has been damaged)"},
      {Resealed(WithByteFlipped(good, offsetof(board::ProfileHeader, model))), u"(File is not for this platform)"},
      {Resealed(WithByteFlipped(good, offsetof(board::ProfileHeader, cpu_family))), u"(File is not for this CPU"},
      {Bytes(), u"failed to read the profile."},
  };
  for (const auto& [file, message] : cases) {
    usb_.Put(u"\\P.CMO", file);
    Load(u"P.CMO");
    ExpectMessage(message);
    EXPECT_EQ(CachedSetup(), before);
  }

  usb_.Put(u"\\P.CMO", good);
  FailCall(Call::FileOpen, Status::NoMedia);
  Load(u"P.CMO");
  ExpectMessage(u"failed to read the profile.");
}

TEST_F(ProfilePageTest, AFailedSaveKeepsTheOldFile) {
  const Bytes old(100, 0xAB);
  usb_.Put(u"\\P.CMO", old);
  usb_.Put(u"\\P_setting.txt", old);
  usb_.Put(u"\\DIR.CMO\\inside", old);
  const Paths paths = usb_.FilePaths();
  const auto expect_failure = [&](std::u16string_view name, Key key = ScanCode::F2) {
    SaveAs(name, key);
    ExpectMessage(kSaveFailed);
    EXPECT_EQ(usb_.FilePaths(), paths);
    for (const std::u16string& path : paths) EXPECT_EQ(*usb_.Get(path), old);
    EXPECT_EQ(CurrentHoldings().open_files, 0u);
  };
  EnterSetup();
  OpenPage();

  for (const Key key : {Key(ScanCode::F2), kExportKey}) {
    for (const Call call : {Call::FileWrite, Call::FileFlush}) {
      FailCall(call, Status::DeviceError);
      expect_failure(u"P", key);
    }
  }
  // The drive fails when the old file is to step aside, and when the new one is to take its name.
  for (const size_t opened : {3, 4}) {
    FailCall(Call::FileOpen, Status::DeviceError, {.skip = opened});
    expect_failure(u"P");
  }
  for (const std::u16string_view name : {u"DIR", u"DIR.CMO\\P", u"..\\P", u"a/b", u"fs0:P", u"P?"})
    expect_failure(name);
  LeavePage();

  const efi::ProfileCallback refusing = [](auto...) { return efi::ProfileResult::Damaged; };
  const efi::ProfileCallback silent = [](auto...) { return efi::ProfileResult::Success; };
  for (const efi::ProfileCallback callback : {refusing, silent}) {
    WithinSetup([callback] { (void)LocateProtocol<efi::ExtProtocol>()->LaunchOcProfile(callback); });
    expect_failure(u"P");
    LeavePage();
  }
}

TEST_F(ProfilePageTest, NoNameSavesNothingAndAnUnwritableDriveClosesThePage) {
  EnterSetup();
  OpenPage();
  SaveAs(u"");
  EXPECT_TRUE(OnPage());
  EXPECT_TRUE(usb_.FilePaths().empty());

  usb_.options().read_only = true;
  SaveAs(u"P");
  EXPECT_TRUE(Shows(u"USB flash drive with NTFS format is not supported."));
  PressEnter();
  EXPECT_TRUE(TheRun().AdvancedPageShown());
}

TEST_F(ProfilePageTest, TheExportIsATextFileOfTheVisibleSettings) {
  usb_.Put(u"\\mine_setting.txt", Bytes(100000, 'x'));
  EnterSetup();
  SetRatio(u"41");
  OpenPage();
  SaveAs(u"mine", kExportKey);
  ExpectMessage(u"BIOS settings saved: fs1:\\mine_setting.txt");

  const std::vector<char16_t> units = ElementsOf<char16_t>(*usb_.Get(u"\\mine_setting.txt"));
  ASSERT_EQ(units.at(0), 0xFEFF);
  const std::string text = ToAscii({units.data() + 1, units.size() - 1});
  std::vector<std::string_view> lines = Split(text, '\n');
  EXPECT_EQ(lines.front(), "[2026/03/14 10:30:00]\r");
  EXPECT_EQ(lines.back(), "");
  lines.pop_back();
  for (const std::string_view line : lines) EXPECT_TRUE(line.ends_with("]\r") && !line.starts_with(" [")) << line;

  for (const char* line : {"CPU Core Ratio [41]", "Overclock Tuner [Auto]", "Asset Tag []", "Fast Boot [Disabled]"}) {
    EXPECT_NE(text.find(std::string("\n") + line + "\r"), text.npos) << line << " in\n" << text;
  }
  // Suppressed, a list, a password, and another form set.
  for (const char* prompt : {"Base Clock", "Boot Option", "Password", "Delete"}) {
    EXPECT_EQ(text.find(prompt), text.npos) << prompt << " in\n" << text;
  }
}

}  // namespace
}  // namespace ovi::bed
