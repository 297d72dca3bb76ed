// Drive passwords: the drives that have them, and what setup does with them.
#pragma once

#include <span>
#include <string_view>

#include "core/model/records.h"
#include "platform/board/drive_security.h"

namespace ovi {

// Looks for drives. One that has been seen before keeps its record; the records move when the set changes.
std::span<efi::DriveRecord> HddSecurityEnumerate();
// Null when there is no such drive.
efi::DriveRecord* GetHddSecurityRecord(size_t drive);

// Letters reach the drive in upper case. AccessDenied for the wrong password.
Status HddVerifyPassword(std::u16string_view text, efi::DriveRecord& record, efi::DrivePasswordKind kind);
// An empty text removes the password.
bool HddSetPassword(size_t drive, std::u16string_view text, efi::DrivePasswordKind kind);

// Selects the drive, and describes it in `item`.
void GetHddSecurityStatus(efi::DriveSecurityItem& item, size_t drive);
// The same in the variable "IDESecDev". Gives the drive's label, one of the driver's strings; 0 without such a drive.
StringToken HddSecurityUpdateVariable(size_t drive);
// The same in the cache, for a drive that the user has chosen and for the one chosen last.
void SelectHddSecurityDrive(size_t drive);
void SaveHddSecurityItemState();

// For a password question of the selected drive: Success when that password is set and `text`, if given, is it.
// Unsupported otherwise.
Status HddPasswordCheckQuestion(const ControlRecord& question, std::optional<std::u16string_view> text = {});

// Unsupported for a question that is not a drive's, whose text the caller stores itself; DeviceError when the drive
// refuses.
Status HddPasswordSetFromQuestion(const ControlRecord& question, std::u16string_view text);

// Keeps whatever runs after the firmware from changing the passwords.
void HddSecurityFreezeLockAll();
bool AnyDriveFrozen();
// A frozen drive has no more use for its password, and the operating system must not find it in memory.
void ForgetFrozenDrivePasswords();

}  // namespace ovi
