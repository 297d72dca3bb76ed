#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

enum class PathType : uint8_t { Hardware = 1, Acpi = 2, Messaging = 3, Media = 4, Bbs = 5, End = 0x7F };

// A node's type and subtype together, since a subtype means nothing alone.
struct PathKind {
  PathType type;
  uint8_t subtype;

  friend constexpr bool operator==(PathKind, PathKind) = default;
};

namespace path {
inline constexpr PathKind kPci{PathType::Hardware, 1};
inline constexpr PathKind kMemoryMapped{PathType::Hardware, 3};
inline constexpr PathKind kHardwareVendor{PathType::Hardware, 4};
inline constexpr PathKind kController{PathType::Hardware, 5};
inline constexpr PathKind kAcpi{PathType::Acpi, 1};
inline constexpr PathKind kAcpiAdr{PathType::Acpi, 3};
inline constexpr PathKind kAtapi{PathType::Messaging, 1};
inline constexpr PathKind kScsi{PathType::Messaging, 2};
inline constexpr PathKind kUsb{PathType::Messaging, 5};
inline constexpr PathKind kMessagingVendor{PathType::Messaging, 10};
inline constexpr PathKind kMac{PathType::Messaging, 11};
inline constexpr PathKind kIpv4{PathType::Messaging, 12};
inline constexpr PathKind kIpv6{PathType::Messaging, 13};
inline constexpr PathKind kUsbClass{PathType::Messaging, 15};
inline constexpr PathKind kUsbWwid{PathType::Messaging, 16};
inline constexpr PathKind kLogicalUnit{PathType::Messaging, 17};
inline constexpr PathKind kSata{PathType::Messaging, 18};
inline constexpr PathKind kNvme{PathType::Messaging, 23};
inline constexpr PathKind kUri{PathType::Messaging, 24};
inline constexpr PathKind kHardDrive{PathType::Media, 1};
inline constexpr PathKind kCdRom{PathType::Media, 2};
inline constexpr PathKind kMediaVendor{PathType::Media, 3};
inline constexpr PathKind kFilePath{PathType::Media, 4};
inline constexpr PathKind kFirmwareFile{PathType::Media, 6};
inline constexpr PathKind kFirmwareVolume{PathType::Media, 7};
inline constexpr PathKind kBbs{PathType::Bbs, 1};
inline constexpr PathKind kEndInstance{PathType::End, 1};
inline constexpr PathKind kEndEntire{PathType::End, 0xFF};
}  // namespace path

// The header of a node; as a protocol, that of a path's first node.
struct DevicePathProtocol {
  static constexpr Guid kGuid = MakeGuid("09576E91-6D3F-11D2-8E39-00A0C969723B");

  PathKind kind;
  uint8_t length[2];
};
static_assert(sizeof(DevicePathProtocol) == 4 && alignof(DevicePathProtocol) == 1);

}  // namespace ovi::efi
