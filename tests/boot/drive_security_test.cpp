#include "boot/drive_security.h"

#include "boot/drive_unlock.h"
#include "boot/launch.h"
#include "core/status_codes.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "tests/boot/load_options_fixture.h"

namespace ovi {
namespace {

using efi::DriveSecurityItem;

// With the board's lockable drive.
class DriveSecurityTest : public LoadOptionsTest {
 protected:
  static ControlRecord Question(size_t offset) {
    return {.variable = VariableIndex::DriveSecurity, .var_offset = static_cast<uint16_t>(offset)};
  }
  static ControlRecord User() { return Question(offsetof(DriveSecurityItem, user_password)); }
  static ControlRecord Master() { return Question(offsetof(DriveSecurityItem, master_password)); }

  static void StartLocked(std::u16string_view user, std::u16string_view master = {}) {
    bed::InEarlierBoot([=] {
      StartDriver();
      if (!master.empty()) EXPECT_EQ(HddPasswordSetFromQuestion(Master(), master), Status::Success);
      EXPECT_EQ(HddPasswordSetFromQuestion(User(), user), Status::Success);
    });
    bed::Start(StartDriver);
    EXPECT_TRUE(bed::RunUntil([] { return Shows(u"Enter User password:"); })) << bed::ConsoleText();
  }

  static bool Shows(std::u16string_view text) { return bed::ConsoleShows(text); }
  static void Answer(std::u16string_view text) {
    bed::Type(text);
    bed::Press(efi::kCharEnter);
  }
  static void AnswerWrongly(int times) {
    for (int i = 0; i < times; ++i) {
      Answer(u"wrong");
      EXPECT_TRUE(Shows(u"Invalid Password"));
      bed::Press(efi::kCharEnter);
    }
  }

  static efi::DriveSecurityProtocol& Drive() { return *LocateProtocol<efi::DriveSecurityProtocol>(); }
  static bool Is(uint16_t bit) {
    uint16_t status = 0;
    EXPECT_EQ(Drive().GetStatus(&Drive(), &status), Status::Success);
    return status & bit;
  }
  static bool ErrorReported() { return Reported(ErrorCode::InvalidDrivePassword); }
};

TEST_F(DriveSecurityTest, UnlockedAtPostThenFrozenAndForgottenBeforeTheLaunch) {
  StartLocked(u"SECRET");
  EXPECT_TRUE(Shows(u"P1:Ovi Vault SSD")) << bed::ConsoleText();
  AnswerWrongly(2);
  Answer(u"secret");
  ASSERT_TRUE(bed::RunToEnd());
  EXPECT_FALSE(Is(efi::kDriveLocked) || ErrorReported());
  EXPECT_EQ(ReadVariableAs<DriveSecurityItem>(efi::kDriveSecurityVariable)->drive_count, 1);
  EXPECT_EQ(LocateHandles(efi::kDrivePasswordVerifiedGuid).size(), 1u);

  std::string seen_by_platform;
  Event ready;
  EXPECT_EQ(ready.JoinGroup(efi::kReadyToBootGroup, [&] { seen_by_platform = Drive().drive_records->password.data(); }),
            Status::Success);
  LoaderDrive().Put(u"\\os.efi", bed::Program("os", [](efi::Handle) {
                      EXPECT_TRUE(Is(efi::kDriveFrozen));
                      EXPECT_EQ(Drive().drive_records->password, efi::DrivePassword{});
                      return Status::Success;
                    }));
  EXPECT_EQ(BootFromFileSystems(u"\\os.efi"), Status::Success);
  EXPECT_EQ(seen_by_platform, "SECRET");
}

TEST_F(DriveSecurityTest, ThreeWrongPasswordsLeaveItLockedAndItIsNotAskedAgain) {
  StartLocked(u"secret");
  AnswerWrongly(3);
  EXPECT_TRUE(Shows(u"Invalid Password. HDD is Locked"));
  bed::Press(efi::kCharEnter);
  ASSERT_TRUE(bed::RunToEnd());
  EXPECT_TRUE(Is(efi::kDriveLocked) && ErrorReported());
  bed::Start(HddUnlockAll);
  EXPECT_TRUE(bed::Finished());
  EXPECT_EQ(HddPasswordSetFromQuestion(User(), u"new"), Status::DeviceError);
}

TEST_F(DriveSecurityTest, TheFifthTryMayStillBeTheMasterPassword) {
  StartLocked(u"secret", u"master");
  AnswerWrongly(1);
  bed::Press(efi::ScanCode::Escape);
  EXPECT_TRUE(Shows(u"Enter Master password:"));
  AnswerWrongly(3);
  Answer(u"master");
  ASSERT_TRUE(bed::RunToEnd());
  EXPECT_FALSE(Is(efi::kDriveLocked) || ErrorReported());
  EXPECT_TRUE(GetHddSecurityRecord(0)->unlocked_by_master);
}

TEST_F(DriveSecurityTest, AnExhaustedDriveOnlyAsksForAPowerCycle) {
  StartLocked(u"secret");
  for (int i = 0; i < 4; ++i) (void)Drive().Unlock(&Drive(), efi::DrivePasswordKind::User, efi::DrivePassword{}.data());
  AnswerWrongly(1);
  EXPECT_TRUE(Shows(u"Power-off the system and then power it on"));
  bed::Press(efi::kCharEnter);
  EXPECT_TRUE(bed::RunToEnd());
}

TEST_F(DriveSecurityTest, SetupChecksChangesAndClearsThePassword) {
  StartDriver();
  Load();
  SelectHddSecurityDrive(0);
  EXPECT_EQ(HddPasswordCheckQuestion(User()), Status::Unsupported);
  const std::u16string longest(efi::kMaxDrivePasswordLength, u'x');
  EXPECT_EQ(HddPasswordSetFromQuestion(User(), longest + u"cut"), Status::Success);
  SaveHddSecurityItemState();
  EXPECT_EQ(HddPasswordCheckQuestion(User()), Status::Success);
  EXPECT_EQ(HddPasswordCheckQuestion(Master()), Status::Unsupported);
  EXPECT_EQ(HddPasswordCheckQuestion(User(), u"wrong"), Status::Unsupported);
  EXPECT_EQ(HddPasswordSetFromQuestion(User(), u""), Status::DeviceError);
  EXPECT_EQ(HddPasswordCheckQuestion(User(), longest), Status::Success);
  EXPECT_EQ(HddPasswordSetFromQuestion(User(), u""), Status::Success);
  EXPECT_FALSE(Is(efi::kDriveSecurityEnabled));
  EXPECT_EQ(HddPasswordSetFromQuestion({.variable = VariableIndex::Passwords}, u"x"), Status::Unsupported);
}

TEST_F(DriveSecurityTest, AReconnectedDriveIsReachedThroughItsNewInterface) {
  StartDriver();
  const efi::DriveRecord before = HddSecurityEnumerate().front();
  static efi::DriveSecurityProtocol reconnected = Drive();
  reconnected.GetStatus = [](efi::DriveSecurityProtocol*, uint16_t* status) {
    *status = efi::kDriveLocked;
    return Status::Success;
  };
  const Guid& guid = efi::DriveSecurityProtocol::kGuid;
  ASSERT_EQ(BootServices().ReinstallProtocolInterface(before.handle, &guid, before.security, &reconnected),
            Status::Success);
  EXPECT_EQ(HddSecurityEnumerate().front().security, &reconnected);
}

TEST_F(DriveSecurityTest, ADriveThatArrivesAfterAFreezeIsFrozenToo) {
  StartDriver();
  HddSecurityFreezeLockAll();
  static int freezes = 0;
  efi::DriveSecurityProtocol late = {
      .GetStatus = [](auto*,
                      uint16_t* status) { return *status = freezes > 1 ? efi::kDriveFrozen : 0, Status::Success; },
      .FreezeLock = [](auto*) { return ++freezes > 1 ? Status::Success : Status::DeviceError; }};
  EXPECT_EQ(InstallProtocol(late), Status::Success);
  for (int i = 0; i < 3; ++i) HddSecurityFreezeLockAll();
  EXPECT_EQ(freezes, 2);
}

}  // namespace
}  // namespace ovi
