// Passwords and driver health, through the board's own forms.
#include "boot/password.h"
#include "core/languages.h"
#include "core/password_text.h"
#include "core/variables/password_record.h"
#include "core/variables/variable_cache.h"
#include "platform/board/drive_security.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "tests/gui/frontend/advanced_fixture.h"
#include "tests/gui/frontend/text_fit.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

constexpr std::u16string_view kCurrentPrompt = u"Enter Current Password";
constexpr std::u16string_view kNewPrompt = u"Create New Password";

void Follow(std::u16string_view row) {
  MoveFocusTo(row);
  PressEnter();
  Settle();
}

// Enter leads from each field to the next, and from the last to "Ok".
void Answer(std::initializer_list<std::u16string_view> fields) {
  for (const std::u16string_view text : fields) {
    Type(text);
    PressEnter();
  }
  ASSERT_EQ(FocusedText(), u"Ok");
  PressEnter();
}

class PasswordPopupTest : public SetupTest {
 protected:
  void SetUp() override {
    EnterSetup();
    Follow(u"Security");
    Open();
  }

  // The first text of that wording is the state above the button.
  static void Open() {
    ClickText(u"Administrator Password");
    ASSERT_TRUE(Shows(kNewPrompt));
  }

  static testing::AssertionResult Holds(std::u16string_view password) {
    const PasswordRecord::Password cached = ReadAt<PasswordRecord>(GetPasswordVariable())->administrator;
    return testing::AssertionResult(SameBytes(cached, DupStringWithHook(password, cached.size())));
  }
};

TEST_F(PasswordPopupTest, APasswordIsSetChangedAndCleared) {
  EXPECT_FALSE(Shows(kCurrentPrompt));
  // Every kind of key, a correction, and a letter that the prompt at POST could not read.
  Answer({u"mk 1+-?x\b\u00E9", u"MK 1+-?"});
  EXPECT_TRUE(Holds(u"MK 1+-?"));
  EXPECT_TRUE(Shows(u"Installed"));
  EXPECT_EQ(FocusedText(), u"Administrator Password");

  Open();
  Type(u"mk 1+-?\ranother");
  EXPECT_TRUE(PopupMatches("password_popup"));
  Press(ScanCode::Escape);
  Open();
  Answer({u"mk 1+-?", u"twenty characters ok, no more", u"twenty characters ok"});
  EXPECT_TRUE(Holds(u"twenty characters ok"));

  Open();
  for (const std::u16string_view choice : {u"Cancel", u"Ok"}) {
    Answer({u"twenty characters ok", u"", u""});
    EXPECT_TRUE(Shows(u"Clear Old Password. Continue?"));
    EXPECT_TRUE(Holds(u"twenty characters ok"));
    ClickText(choice);
  }
  EXPECT_TRUE(Holds(u""));
  EXPECT_FALSE(Shows(u"Installed"));
}

TEST_F(PasswordPopupTest, AWrongEntryChangesNothingAndMayBeTriedAgain) {
  Answer({u"old", u"old"});
  const struct {
    std::u16string_view current, wanted, confirmation, error;
  } kCases[] = {
      {u"", u"new", u"new", u"Invalid Password"},
      {u"", u"", u"", u"Invalid Password"},
      {u"older", u"new", u"new", u"Invalid Current Password. Retry?"},
      {u"ol", u"", u"", u"Invalid Current Password. Retry?"},
      {u"old", u"new", u"news", u"Invalid Password"},
      {u"old", u"new", u"", u"Invalid Password"},
      {u"old", u"no", u"no", u"Invalid Password"},
  };
  Open();
  for (const auto& [current, wanted, confirmation, error] : kCases) {
    Answer({current, wanted, confirmation});
    EXPECT_TRUE(Shows(error));
    EXPECT_TRUE(Holds(u"old"));
    ClickText(u"Ok");
    EXPECT_TRUE(Shows(kCurrentPrompt));
    EXPECT_FALSE(ShowsPart(u"*"));
  }
  Answer({u"", u"", u""});
  ClickText(u"Cancel");
  EXPECT_TRUE(Shows(u"Password Status"));
}

// A record of another size, as an older layout or another tool may have left it: its password fields hold "OLD",
// and its byte 80 asks for the logo screen.
Bytes RecordOfSize(size_t size) {
  Bytes record(size, 0x5C);
  for (const size_t start : {offsetof(PasswordRecord, user), offsetof(PasswordRecord, administrator)}) {
    const SecretBytes old = DupStringWithHook(u"OLD", sizeof(PasswordRecord::Password));
    std::copy_n(old.begin(), std::min(old.size(), Slice(record, start).size()), record.begin() + start);
  }
  if (size > offsetof(PasswordRecord, quiet_boot)) record[offsetof(PasswordRecord, quiet_boot)] = 1;
  return record;
}

class OddPasswordRecordTest : public SetupTest, public testing::WithParamInterface<size_t> {};

TEST_P(OddPasswordRecordTest, HoldsNoPasswordAndBecomesWholeWithTheFirstOneSet) {
  const size_t size = GetParam();
  EXPECT_EQ(WriteVariable(efi::kPasswordRecordVariable, efi::kVariableStoredBootOnly, RecordOfSize(size)),
            Status::Success);
  EnterSetup();
  Follow(u"Security");
  EXPECT_FALSE(Shows(u"Installed"));
  ClickText(u"User Password");
  ASSERT_TRUE(Shows(kNewPrompt));
  EXPECT_FALSE(Shows(kCurrentPrompt));
  Answer({u"new", u"new"});
  EXPECT_TRUE(Shows(u"Installed"));
  EXPECT_TRUE(Shows(u"Not Installed"));

  Press(ScanCode::F10);
  PressEnter();
  ASSERT_TRUE(ResetSeen());
  const Bytes stored = ReadVariable(efi::kPasswordRecordVariable).value_or(Bytes());
  ASSERT_EQ(stored.size(), sizeof(PasswordRecord));
  const PasswordRecord record = *ReadAt<PasswordRecord>(stored);
  EXPECT_TRUE(SameBytes(record.user, DupStringWithHook(u"NEW", sizeof(record.user))));
  EXPECT_EQ(record.administrator, PasswordRecord::Password{});
  EXPECT_EQ(record.quiet_boot, size > offsetof(PasswordRecord, quiet_boot) ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OddPasswordRecordTest, testing::Values(1, 80, 82, 8000));

TEST_F(PasswordPopupTest, ItsTextsFitInEveryLanguage) {
  Answer({u"old", u"old"});
  Open();
  for (const char* language : {"fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES", "ru-RU", "ko-KR", "en-US"}) {
    WithinSetup([language] {
      SetCurrentLanguage(language);
      TheRun().display().GuiRefreshAllPages();
    });
    EXPECT_EQ(bool(Shows(kCurrentPrompt)), language == std::string_view("en-US"));
    EXPECT_TRUE(AllTextsFit()) << language;
  }
}

class DrivePasswordTest : public SetupTest {
 protected:
  static efi::DriveSecurityProtocol& TheDrive() { return *LocateProtocol<efi::DriveSecurityProtocol>(); }

  static void OpenDrive() {
    Follow(u"Security");
    Follow(u"P1:Ovi Vault SSD");
  }

  static Bytes CachedPasswordFields() {
    return ToVector(
        CurrentValues().Value(VariableIndex::DriveSecurity).subspan(offsetof(efi::DriveSecurityItem, user_password)));
  }
};

TEST_F(DrivePasswordTest, APasswordLocksTheDriveUntilItIsGivenAtPostAndCanThenBeRemoved) {
  InEarlierBoot([] {
    EnterSetup();
    OpenDrive();
    Follow(u"Set User Password");
    Answer({u"vault", u"vault"});
    EXPECT_EQ(ValueBeside(u"Security Enabled"), u"Yes");
    EXPECT_EQ(CachedPasswordFields(), Bytes(CachedPasswordFields().size()));
  });

  StartMachine();
  ASSERT_TRUE(RunUntil([] { return ConsoleShows(u"Enter User password:"); }));
  Type(u"vault\r");
  Press(ScanCode::Delete);
  ASSERT_TRUE(RunUntil(InSetup));
  Settle();
  OpenDrive();
  EXPECT_EQ(ValueBeside(u"Drive Locked"), u"No");

  Follow(u"Set User Password");
  Answer({u"guess", u"", u""});
  EXPECT_TRUE(Shows(u"Invalid Current Password. Retry?"));
  PressEnter();
  Answer({u"vault", u"", u""});
  EXPECT_EQ(ValueBeside(u"Security Enabled"), u"No");
}

TEST_F(DrivePasswordTest, ARefusalIsReportedAndThePasswordGoesNowhereElse) {
  EnterSetup();
  OpenDrive();
  Follow(u"Set User Password");
  EXPECT_EQ(TheDrive().FreezeLock(&TheDrive()), Status::Success);
  Answer({u"vault", u"vault"});
  EXPECT_TRUE(Shows(u"The drive did not accept the password. Retry?"));
  EXPECT_EQ(CachedPasswordFields(), Bytes(CachedPasswordFields().size()));
  ClickText(u"Cancel");
  EXPECT_EQ(ValueBeside(u"Security Enabled"), u"No");
  EXPECT_EQ(ValueBeside(u"Security Frozen"), u"Yes");
}

using DriverHealthPageTest = SetupTest;

TEST_F(DriverHealthPageTest, ADriverThatNeedsRepairIsListedAndRepaired) {
  EnterSetup();
  OpenTab(u"Advanced");
  Settle();
  Follow(u"Driver Health");
  Follow(u"Ovi Simulated RAID Driver     Repair Required");
  EXPECT_TRUE(Shows(u"Mirror Volume     Repair Required"));
  Follow(u"RAID Controller     Repair Required");
  EXPECT_TRUE(ShowsPart(u"The mirror is intact."));
  PressEnter();
  Settle();
  EXPECT_TRUE(Shows(u"Mirror Volume     Healthy"));
  Press(ScanCode::Escape);
  Settle();
  EXPECT_TRUE(Shows(u"Ovi Simulated RAID Driver     Healthy"));
}

}  // namespace
}  // namespace ovi::bed
