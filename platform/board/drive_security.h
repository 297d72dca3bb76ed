// ATA drive passwords, as the platform's drive drivers offer them.
#pragma once

#include <array>

#include "platform/uefi/hii.h"
#include "platform/variables.h"

namespace ovi::efi {

// Installed on a drive once its driver has found it.
inline constexpr Guid kDriveArrivalGuid = MakeGuid("AD77AE29-4C20-4FDD-8504-8176619B676A");
// The answers: on each such drive once it has been asked for its password, and on a handle of its own after each round.
inline constexpr Guid kDrivePasswordVerifiedGuid = MakeGuid("1FD29BE6-70D0-42A4-A6E7-E5D10E6AC376");
inline constexpr Guid kDriveSecurityDoneGuid = MakeGuid("6DE538E4-E391-4881-806C-C8F966FBEE35");

inline constexpr uint16_t kDriveSecuritySupported = 0x01;
inline constexpr uint16_t kDriveSecurityEnabled = 0x02;
inline constexpr uint16_t kDriveLocked = 0x04;
inline constexpr uint16_t kDriveFrozen = 0x08;
inline constexpr uint16_t kDriveAttemptsExhausted = 0x10;

inline constexpr uint32_t kDriveHasMasterPassword = 1 << 16;
inline constexpr uint32_t kDriveHasUserPassword = 1 << 17;

enum class DrivePasswordKind : uint16_t { User, Master };
enum class DriveBus : uint32_t { Ide, Ahci, Other };

inline constexpr size_t kMaxDrivePasswordLength = 32;
using DrivePassword = std::array<char, kMaxDrivePasswordLength + 1>;  // padded with zeros

struct DriveRecord;

struct DriveSecurityProtocol {
  static constexpr Guid kGuid = MakeGuid("F4F63529-281E-4040-A313-C1D6766384BE");
  using Self = DriveSecurityProtocol;

  Status (*GetStatus)(Self* self, uint16_t* status);
  Status (*SetPassword)(Self* self, DrivePasswordKind kind, const char* password, uint16_t revision_code);
  Status (*Unlock)(Self* self, DrivePasswordKind kind, const char* password);
  Status (*DisablePassword)(Self* self, DrivePasswordKind kind, const char* password);
  Status (*FreezeLock)(Self* self);
  void* EraseUnit;
  Status (*GetSecurityFeatures)(Self* self, uint32_t* features);
  void* reserved;
  DriveBus bus;
  // Filled in by setup, so that the platform can take over the passwords before the boot.
  const uint16_t* drive_count;
  const DriveRecord* drive_records;
};
static_assert(offsetof(DriveSecurityProtocol, bus) == 0x40 && offsetof(DriveSecurityProtocol, drive_records) == 0x50);

struct DriveRecord {
  DriveSecurityProtocol* security;
  HiiHandle package;
  StringToken model;
  StringToken label;
  Boolean locked;
  Boolean unlocked_by_master;
  Boolean prompted;
  DrivePassword password;  // the one that last unlocked the drive
  Handle handle;
};
static_assert(offsetof(DriveRecord, password) == 23 && sizeof(DriveRecord) == 64);

// The storage of the drive security page. The words after the count are 0 or 1 and describe the selected drive.
struct DriveSecurityItem {
  uint16_t drive_count;
  uint16_t supported;
  uint16_t enabled;
  uint16_t locked;
  uint16_t frozen;
  uint16_t user_password_installed;
  uint16_t master_password_installed;
  uint16_t show_master_password;
  uint16_t board_shows_master_password;
  char16_t user_password[kMaxDrivePasswordLength];
  char16_t master_password[kMaxDrivePasswordLength];
};
static_assert(offsetof(DriveSecurityItem, user_password) == 18 && sizeof(DriveSecurityItem) == 146);

inline constexpr VariableName kDriveSecurityVariable{u"IDESecDev", MakeGuid("3DD0DE67-02D7-4129-914A-9F377CC34B0D")};

}  // namespace ovi::efi
