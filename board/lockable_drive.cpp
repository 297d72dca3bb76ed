/*
 * Simulates one SATA drive with ATA passwords: the drive security protocol works on the lock, and
 * the disk info protocol answers for the drive's port and identity. Installation loads the stored
 * password digests, derives the lock from them and then publishes both protocols on the drive's
 * handle. The protocol functions ignore the instance they are called on and share the state
 * variables below. Password changes go to a variable as well as to memory, whereas the lock, the
 * freeze and the count of failures are kept in memory alone.
 */
#include "board/lockable_drive.h"

#include <string_view>

#include "board/board.h"
#include "board/sha256.h"
#include "board/simulated_device.h"
#include "platform/board/drive_security.h"
#include "platform/protocols.h"
#include "platform/uefi/ata.h"
#include "platform/uefi/disk_info.h"

namespace ovi::board {
namespace {

using efi::DrivePasswordKind;
using Self = efi::DriveSecurityProtocol;

constexpr VariableName kPasswordsVariable{u"DrivePasswords", kBoardGuid};
// With five failures counted, Unlock refuses even the right password, and GetStatus reports the
// attempts as exhausted.
constexpr size_t kMaxAttempts = 5;
constexpr uint64_t kSectors = 1'000'215'216;

constexpr SimulatedDevice::Description kDescription = {
    .pci_device = 0x11,
    .sata_port = 1,  // wired to the M.2 socket
    .driver_name = u"Ovi Simulated SATA Driver",
    .controller_name = u"Simulated SATA Controller",
    .drive_name = u"Ovi Vault SSD",
};

// Their digests; all zeros for a password that is not set.
struct Passwords {
  efi::Sha256Digest user;
  efi::Sha256Digest master;

  // Gives a reference, so that SetPassword and DisablePassword can assign through it.
  efi::Sha256Digest& Of(DrivePasswordKind kind) { return kind == DrivePasswordKind::User ? user : master; }
  bool Has(DrivePasswordKind kind) { return Of(kind) != efi::Sha256Digest{}; }
};

// Mirrors the stored variable; changes go through Store, which keeps the two alike.
Passwords passwords;
bool locked = false;
bool frozen = false;
size_t failed_attempts = 0;

// Hashes the full fixed length and does not stop at a terminator. The caller's buffer must hold
// that many bytes, and what follows the password in it counts too, so it has to be padded the same
// way each time.
efi::Sha256Digest DigestOf(const char* password) {
  return Sha256(BytesOfElements(std::string_view(password, efi::kMaxDrivePasswordLength)));
}

// Memory takes the change only after the write succeeds, so a failed write leaves the old
// passwords in force.
Status Store(const Passwords& changed) {
  const Status status = WriteVariable(kPasswordsVariable, efi::kVariableStoredBootOnly, BytesOf(changed));
  if (Succeeded(status)) passwords = changed;
  return status;
}

Status GetStatus(Self*, uint16_t* status) {
  *status = efi::kDriveSecuritySupported;
  // A master password alone does not count as enabled security; GetSecurityFeatures reports it.
  if (passwords.Has(DrivePasswordKind::User)) *status |= efi::kDriveSecurityEnabled;
  if (locked) *status |= efi::kDriveLocked;
  if (frozen) *status |= efi::kDriveFrozen;
  if (failed_attempts >= kMaxAttempts) *status |= efi::kDriveAttemptsExhausted;
  return Status::Success;
}

Status GetSecurityFeatures(Self*, uint32_t* features) {
  *features = (passwords.Has(DrivePasswordKind::User) ? efi::kDriveHasUserPassword : 0) |
              (passwords.Has(DrivePasswordKind::Master) ? efi::kDriveHasMasterPassword : 0);
  return Status::Success;
}

// A new user password does not lock the drive at once: the lock is derived from it at the next
// installation.
Status SetPassword(Self*, DrivePasswordKind kind, const char* password, uint16_t) {
  if (locked || frozen) return Status::DeviceError;
  Passwords changed = passwords;
  changed.Of(kind) = DigestOf(password);
  return Store(changed);
}

Status Unlock(Self*, DrivePasswordKind kind, const char* password) {
  if (frozen || failed_attempts >= kMaxAttempts) return Status::DeviceError;
  if (DigestOf(password) != passwords.Of(kind)) {
    // A wrong password for a drive that is already unlocked fails without using up an attempt.
    if (locked) ++failed_attempts;
    return Status::DeviceError;
  }
  locked = false;
  return Status::Success;
}

// Either password switches security off; the master password also removes itself.
Status DisablePassword(Self*, DrivePasswordKind kind, const char* password) {
  if (locked || frozen || DigestOf(password) != passwords.Of(kind)) return Status::DeviceError;
  Passwords changed = passwords;
  // For the user password both assignments hit the same digest, so a master password stays set.
  changed.user = changed.Of(kind) = {};
  return Store(changed);
}

Status FreezeLock(Self*) {
  // Unlock refuses a frozen drive, so freezing a locked one would leave it shut until the next
  // start.
  if (locked) return Status::DeviceError;
  frozen = true;
  return Status::Success;
}

Status WhichIde(efi::DiskInfoProtocol*, uint32_t* channel, uint32_t* device) {
  *channel = kDescription.sata_port;
  *device = 0;
  return Status::Success;
}

Status Identify(efi::DiskInfoProtocol*, void* data, uint32_t* size) {
  efi::AtaIdentifyData drive{};
  // The needed size goes into *size in either case, while the comparison uses the size that the
  // caller brought. A caller can thus ask with 0, get the size and try again; data is untouched
  // until then.
  if (std::exchange(*size, sizeof(drive)) < sizeof(drive)) return Status::BufferTooSmall;
  // The name has 13 characters: its 'O' lands in byte 1 and its 'v' in byte 0, and spaces fill the
  // field after the last one.
  const std::u16string_view model = kDescription.drive_name;
  // An identify string holds two characters to a word, the first in its high byte.
  for (size_t i = 0; i < sizeof(drive.model); ++i)
    drive.model[i ^ 1] = i < model.size() ? static_cast<char>(model[i]) : ' ';
  drive.command_sets = drive.kLongAddresses;
  drive.long_sectors = kSectors;
  std::memcpy(data, &drive, sizeof(drive));
  return Status::Success;
}

efi::DriveSecurityProtocol security = {
    .GetStatus = GetStatus,
    .SetPassword = SetPassword,
    .Unlock = Unlock,
    .DisablePassword = DisablePassword,
    .FreezeLock = FreezeLock,
    .EraseUnit = nullptr,
    .GetSecurityFeatures = GetSecurityFeatures,
    .reserved = nullptr,
    .bus = efi::DriveBus::Ahci,
    .drive_count = nullptr,
    .drive_records = nullptr,
};

efi::DiskInfoProtocol disk_info = {
    .interface = efi::DiskInfoProtocol::kAhciInterface,
    .Inquiry = [](efi::DiskInfoProtocol*, void*, uint32_t*) { return Status::NotFound; },
    .Identify = Identify,
    .SenseData = [](efi::DiskInfoProtocol*, void*, uint32_t*, uint8_t*) { return Status::NotFound; },
    .WhichIde = WhichIde,
};

}  // namespace

Status InstallLockableDrive() {
  passwords = ReadVariableAs<Passwords>(kPasswordsVariable).value_or(Passwords{});
  // Settled before the protocols are published, so that the first caller already sees the right
  // lock state.
  locked = passwords.Has(DrivePasswordKind::User);

  static SimulatedDevice device(kDescription);
  Status status = device.Install();
  if (Succeeded(status)) status = InstallProtocol(device.drive(), disk_info);
  if (Succeeded(status)) status = InstallProtocol(device.drive(), security);
  // The arrival GUID goes on last: whoever reacts to it finds disk info and security on the
  // handle.
  if (Succeeded(status)) status = InstallProtocol(device.drive(), efi::kDriveArrivalGuid, nullptr);
  return status;
}

}  // namespace ovi::board
