#include "boot/drive_unlock.h"

#include <algorithm>

#include "boot/drive_security.h"
#include "boot/graphics.h"
#include "boot/password_dialog.h"
#include "core/announcements.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/status_codes.h"
#include "core/string_width.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "resources/strings/boot.h"
#include "resources/strings/boxes.h"
#include "textui/key_input.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

using efi::DrivePasswordKind;
using efi::DriveRecord;

// A drive gives up after five wrong passwords, until its power has been cut. Two are kept for the master password.
constexpr size_t kMaxUserTries = 3;
constexpr size_t kMaxTries = 5;

size_t WidthFor(std::initializer_list<StringToken> texts) {
  size_t width = efi::kMaxDrivePasswordLength;
  for (const StringToken text : texts) width = std::max(width, GetStringColumns(DriverHiiHandle(), text));
  return width;
}

// The dialogs for one drive.
class UnlockPrompt {
 public:
  explicit UnlockPrompt(DriveRecord& drive) : drive_(drive) {}

  void Run() {
    Outcome outcome = AskForUserPassword();
    if (outcome == Outcome::StillLocked && TakesMasterPassword()) outcome = AskForMasterPassword();
    if (outcome == Outcome::Exhausted) {
      Open({StringId::PowerCycleToUnlockDrive});
      Tell(StringId::PowerCycleToUnlockDrive);
    } else if (outcome == Outcome::StillLocked) {
      Tell(StringId::DriveStaysLocked);
      ReportErrorCode(ErrorCode::InvalidDrivePassword);
    }
  }

 private:
  enum class Outcome { Unlocked, StillLocked, Exhausted };

  Outcome AskForUserPassword() {
    Open({StringId::EnterDriveUserPassword, StringId::EscapeForMasterPassword, StringId::DriveStaysLocked});
    Write(StringId::EnterDriveUserPassword, field_.row - 1);
    Write(StringId::EscapeForMasterPassword, field_.row + 1);
    return Ask(DrivePasswordKind::User, kMaxUserTries);
  }

  Outcome AskForMasterPassword() {
    TextClearScreen();
    Open({StringId::EnterDriveMasterPassword, StringId::DriveStaysLocked});
    Write(StringId::EnterDriveMasterPassword, field_.row - 1);
    return Ask(DrivePasswordKind::Master, kMaxTries);
  }

  Outcome Ask(DrivePasswordKind kind, size_t limit) {
    while (tries_ < limit) {
      if (IsExhausted()) return Outcome::Exhausted;
      SecretText text;
      if (Failed(ReadPasswordText(text, efi::kMaxDrivePasswordLength, field_))) break;
      if (Succeeded(HddVerifyPassword(text, drive_, kind))) return Outcome::Unlocked;
      if (++tries_ < kMaxTries) Tell(StringId::InvalidPassword);
    }
    return Outcome::StillLocked;
  }

  bool IsExhausted() const {
    uint16_t status = 0;
    return Succeeded(drive_.security->GetStatus(drive_.security, &status)) && (status & efi::kDriveAttemptsExhausted);
  }

  bool TakesMasterPassword() const {
    uint32_t features = 0;
    return Succeeded(drive_.security->GetSecurityFeatures(drive_.security, &features)) &&
           (features & efi::kDriveHasMasterPassword);
  }

  void Open(std::initializer_list<StringToken> texts) {
    width_ = WidthFor(texts);
    field_ = DrawPasswordDialog(drive_.label, width_);
  }

  void Write(StringToken text, size_t row) const {
    RedrawPasswordDialog(width_, text, {field_.column, row}, AfterMessage::Return);
  }

  void Tell(StringToken message) const { RedrawPasswordDialog(width_, message, field_, AfterMessage::WaitForEnter); }

  DriveRecord& drive_;
  PasswordField field_;
  size_t width_ = 0;
  size_t tries_ = 0;
};

void HddUnlockPrompt(DriveRecord& drive) {
  // A hot key that is waiting would otherwise be lost, or taken for part of the password.
  CallHook<HookId::PollHotKeys>();
  ResetConsoleInput();
  AnnounceEvent(announcement::kBeforeDrivePasswordPrompt);
  UnlockPrompt(drive).Run();
  AnnounceEvent(announcement::kAfterDrivePasswordPrompt);
  TextResetBuffer();
  TextClearConsole(kHighlightAttribute);
}

bool NeedsPrompt(const DriveRecord& drive) { return drive.locked && !drive.prompted; }

void PublishDriveCount(size_t count) {
  efi::DriveSecurityItem item{};
  item.drive_count = static_cast<uint16_t>(count);
  // The variable mirrors the drive's state for other drivers; the drive itself keeps the truth.
  (void)WriteVariable(efi::kDriveSecurityVariable, efi::kVariableBootServiceAccess, BytesOf(item));
}

void AnnounceRoundDone() {
  const std::vector<efi::Handle> holders = LocateHandles(efi::kDriveSecurityDoneGuid);
  efi::Handle handle = holders.empty() ? nullptr : holders.front();
  if (!handle) {
    // The markers only tell listeners that the check is over, and fail only when the marker is there already.
    (void)InstallProtocol(handle, efi::kDriveSecurityDoneGuid, nullptr);
    return;
  }
  void* const interface = HandleProtocol(handle, efi::kDriveSecurityDoneGuid);
  // As above: the marker is only for listeners.
  (void)BootServices().ReinstallProtocolInterface(handle, &efi::kDriveSecurityDoneGuid, interface, interface);
}

void HddSecurityOnArrival(std::vector<efi::Handle> arrivals) {
  if (!ReadVariable(efi::kDriveSecurityVariable)) PublishDriveCount(0);
  if (arrivals.empty()) return;

  const std::span<DriveRecord> drives = HddSecurityEnumerate();
  if (std::ranges::any_of(drives, NeedsPrompt)) {
    HddUnlockAll();
  } else {
    PublishDriveCount(drives.size());
  }
  // Only now can the partitions of a drive that was locked be read.
  for (const efi::Handle drive : LocateHandles<efi::DriveSecurityProtocol>()) {
    // A drive that no driver takes is not unlocked, and stays locked until the next start asks again.
    (void)BootServices().ConnectController(drive, nullptr, nullptr, true);
  }
  // As above: the marker may be there already.
  for (efi::Handle& drive : arrivals) (void)InstallProtocol(drive, efi::kDrivePasswordVerifiedGuid, nullptr);
  AnnounceRoundDone();
}

}  // namespace

bool HddSecurityNotifyInit() {
  static Event arrival;
  static bool first_round = false;
  const Status status = arrival.WatchProtocol(efi::kDriveArrivalGuid, [] {
    std::vector<efi::Handle> arrivals;
    while (const efi::Handle drive = arrival.NextArrival()) arrivals.push_back(drive);
    HddSecurityOnArrival(std::exchange(first_round, false) ? LocateHandles(efi::kDriveArrivalGuid) : arrivals);
  });
  if (Failed(status)) return false;
  first_round = true;
  arrival.Signal();
  return false;
}

void HddUnlockAll() {
  const auto screen = GopGrabScreen();
  const std::span<DriveRecord> drives = HddSecurityEnumerate();
  for (DriveRecord& drive : drives) {
    if (AnyDriveFrozen() || !NeedsPrompt(drive)) continue;
    drive.prompted = true;
    HddUnlockPrompt(drive);
  }
  PublishDriveCount(drives.size());
  GopRestoreScreen(screen);
}

}  // namespace ovi
