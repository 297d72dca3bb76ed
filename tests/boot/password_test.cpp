#include "boot/password.h"

#include "base/bytes.h"
#include "core/announcements.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "platform/uefi/status_code.h"
#include "tests/boot/post_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

// The two seconds of timeout outlast the one second that Prompted waits, so a test that sees no
// prompt can still press a key before the boot.
struct PasswordTest : PostTest {
  PasswordTest() {
    SetTimeout(2);
    AddOption(OperatingSystem("os"));
  }
  static bool Prompted() {
    return RunUntil([] { return ConsoleShows(u"Enter Password"); }, Seconds(1));
  }
  static std::optional<uint8_t> SystemAccess() {
    return ReadVariableAs<uint8_t>({u"SystemAccess", MakeGuid("E770BB69-BCB4-4D04-9E97-23FF9456FEAC")});
  }
};

struct Login {
  std::u16string_view user;
  std::u16string_view administrator;
  std::u16string_view typed;
  SystemAccessLevel level;
  bool boot_menu_opens;
};

struct LoginTest : PasswordTest, testing::WithParamInterface<Login> {};

TEST_P(LoginTest, GrantsTheLevelOfThePassword) {
  const Login& login = GetParam();
  SetPasswords(login.user, login.administrator);
  PowerUp();
  ASSERT_TRUE(Prompted());
  Type(login.typed);
  EXPECT_FALSE(ConsoleShows(login.typed));
  Press(u'\r');
  EXPECT_EQ(AccessLevel(), login.level);
  // The variable holds 1 for the user level and 0 for the administrator.
  EXPECT_EQ(SystemAccess(), login.level == SystemAccessLevel::User);

  Press(ScanCode::F8);
  EXPECT_EQ(RunUntilSetup(), login.boot_menu_opens);
}

// Case doesn't matter, a backspace takes back the x of "admix", and equal passwords grant the
// higher level. In the last row the x is the twenty-first character and doesn't spoil the match. A
// user password alone grants the administrator level there, yet F8 isn't expected to lead into
// setup.
INSTANTIATE_TEST_SUITE_P(Passwords, LoginTest,
                         testing::Values(Login{u"USER", u"Admin", u"user", SystemAccessLevel::User, false},
                                         Login{u"user", u"admin", u"admix\bn", SystemAccessLevel::Administrator, true},
                                         Login{u"same", u"same", u"same", SystemAccessLevel::Administrator, true},
                                         Login{u"12345678901234567890", u"", u"12345678901234567890x",
                                               SystemAccessLevel::Administrator, false}));

TEST_F(PasswordTest, UserLevelDoesNotOpenSetup) {
  SetPasswords(u"user", u"admin");
  PowerUp();
  ASSERT_TRUE(Prompted());
  Type(u"user\r");
  Press(ScanCode::Delete);
  EXPECT_TRUE(RunUntil(Halted));
  EXPECT_TRUE(setup_entries_.empty());
}

TEST_F(PasswordTest, ThreeWrongAnswersStopTheMachineAndEscapeCostsNoTry) {
  SetPasswords(u"user", u"");
  const auto& announced = WatchAnnouncements(
      {announcement::kPasswordPromptStart, announcement::kPasswordFailed, announcement::kPasswordPromptEnd});
  PowerUp();
  ASSERT_TRUE(Prompted());
  // An empty answer counts as a wrong one, the same as "users". The "us" before Escape is dropped
  // without costing a try, and "x" with Enter just answers the message.
  for (const std::u16string_view wrong : {u"\r", u"users\r"}) {
    Type(u"us");
    Press(ScanCode::Escape);
    Type(wrong);
    EXPECT_TRUE(ConsoleShows(u"Invalid Password"));
    Type(u"x\r");
    EXPECT_FALSE(ConsoleShows(u"Invalid Password"));
  }
  // This is the third wrong answer. The right password typed after it no longer helps, and nothing
  // is launched.
  Type(u"use\r");
  Type(u"\ruser\r");
  RunFor(Seconds(10));
  EXPECT_TRUE(ConsoleShows(u"Invalid Password"));
  EXPECT_TRUE(Launches().empty());
  EXPECT_EQ(AccessLevel(), SystemAccessLevel::NotAsked);
  // The prompt is announced once for all three tries, and the failure comes before the end.
  EXPECT_EQ(announced, (std::vector{announcement::kPasswordPromptStart, announcement::kPasswordFailed,
                                    announcement::kPasswordPromptEnd}));
  EXPECT_EQ(StatusCodes().back().value, 0x03051001u);
  EXPECT_EQ(StatusCodes().back().type, efi::kErrorCode | efi::kErrorMajor);
}

TEST_F(PasswordTest, AdministratorPasswordIsAskedOnlyOnTheWayIntoSetup) {
  SetPasswords(u"", u"admin");
  PowerUp();
  EXPECT_FALSE(Prompted());
  Press(ScanCode::F8);
  ASSERT_TRUE(Prompted());
  EXPECT_TRUE(setup_entries_.empty());
  Type(u"admin\r");
  EXPECT_TRUE(RunUntilSetup());
  EXPECT_EQ(SystemAccess(), 0);
}

TEST_F(PasswordTest, PlainUpperCasedPasswordOfAFormSetIsAccepted) {
  PasswordRecord record{};
  // Stored as plain upper-case text, without the scrambling that SetPasswords applies. The typed
  // lower-case letters must still match.
  CopyZeroExtended(record.user, BytesOfElements(std::u16string_view(u"PLAIN")));
  EXPECT_EQ(WriteVariable(efi::kPasswordRecordVariable, efi::kVariableStored, BytesOf(record)), Status::Success);
  PowerUp({"console-control"});
  ASSERT_TRUE(Prompted());
  Type(u"plain\r");
  EXPECT_TRUE(RunUntil(Halted));
}

TEST_F(PasswordTest, GraphicalServicesRunTheCheckWhereThereAreSome) {
  static efi::GraphicalPostServices graphical = {
      .Attach = [](auto...) { return Status::Success; },
      .Share = [](auto...) { return Status::Success; },
      .CheckPassword = [](efi::PasswordCheck check, size_t* tries, size_t) -> uint32_t {
        return check == efi::PasswordCheck::User && *tries == 3;
      },
  };
  EXPECT_EQ(InstallProtocol(graphical), Status::Success);
  SetPasswords(u"user", u"admin");
  PowerUp();
  EXPECT_TRUE(RunUntil(Halted));
  EXPECT_EQ(AccessLevel(), SystemAccessLevel::User);
}

}  // namespace
}  // namespace ovi::bed
