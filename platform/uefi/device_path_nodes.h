// What follows the header in the device path nodes that are looked into.
#pragma once

#include "platform/uefi/device_path.h"

namespace ovi::efi {

namespace path {

inline constexpr PathKind kFibreChannel{PathType::Messaging, 3};
inline constexpr PathKind kIeee1394{PathType::Messaging, 4};
inline constexpr PathKind kI2o{PathType::Messaging, 6};
inline constexpr PathKind kInfiniBand{PathType::Messaging, 9};
inline constexpr PathKind kUart{PathType::Messaging, 14};
inline constexpr PathKind kIscsi{PathType::Messaging, 19};
// The platform's own node for a drive that a legacy option ROM serves.
inline constexpr PathKind kLegacyDrive{PathType::Bbs, 9};

}  // namespace path

#pragma pack(push, 1)

struct AcpiNode {
  static constexpr uint32_t kPciRootBridge = 0x0A0341D0;

  uint32_t hardware_id;
  uint32_t unique_id;
};

struct PciNode {
  uint8_t function;
  uint8_t device;
};

struct AtapiNode {
  uint8_t secondary;
  uint8_t slave;
  uint16_t lun;
};

struct ScsiNode {
  uint16_t target;
  uint16_t lun;
};

struct FibreChannelNode {
  uint32_t reserved;
  uint64_t world_wide_name;
  uint64_t lun;
};

struct UsbNode {
  uint8_t parent_port;
  uint8_t interface;
};

struct I2oNode {
  uint32_t target;
};

struct InfiniBandNode {
  uint32_t resource_flags;
  uint8_t port_gid[16];
  uint64_t service_id;
  uint64_t target_port_id;
  uint64_t device_id;
};

struct MacNode {
  static constexpr uint8_t kEthernet = 1;  // this type and 0 have six-byte addresses
  static constexpr size_t kEthernetAddressSize = 6;

  uint8_t address[32];
  uint8_t interface_type;
};

// Both go on with fields that differ between revisions of the standard.
struct Ipv4Node {
  uint8_t local_address[4];
  uint8_t remote_address[4];
  uint16_t local_port;
};

struct Ipv6Node {
  uint8_t local_address[16];
  uint8_t remote_address[16];
  uint16_t local_port;
};

struct UartNode {
  uint32_t reserved;
  uint64_t baud_rate;
  uint8_t data_bits;
  uint8_t parity;
  uint8_t stop_bits;
};

// A field of all ones matches any device.
struct UsbClassNode {
  static constexpr uint8_t kPhysicalClass = 5;
  static constexpr uint8_t kMassStorageClass = 8;

  uint16_t vendor_id;
  uint16_t product_id;
  uint8_t device_class;
  uint8_t device_subclass;
  uint8_t device_protocol;
};

// The serial number follows.
struct UsbWwidNode {
  uint16_t interface;
  uint16_t vendor_id;
  uint16_t product_id;
};

struct LogicalUnitNode {
  uint8_t lun;
};

struct SataNode {
  static constexpr uint16_t kNoPortMultiplier = 0xFFFF;

  uint16_t port;
  uint16_t multiplier_port;
  uint16_t lun;
};

// The target's name follows.
struct IscsiNode {
  uint16_t protocol;
  uint16_t login_options;
  uint64_t lun;
  uint16_t portal_group;
};

struct HardDriveNode {
  uint32_t partition_number;
  uint64_t start;
  uint64_t size;
  uint8_t signature[16];
  uint8_t format;
  uint8_t signature_type;
};

// An ASCII description follows.
struct BbsNode {
  uint16_t device_type;
  uint16_t status;
};

struct LegacyDriveNode {
  uint8_t bus;
  uint8_t device;
  uint8_t function;
  uint64_t drive_number;
};

#pragma pack(pop)

static_assert(sizeof(HardDriveNode) == 38 && sizeof(InfiniBandNode) == 44 && sizeof(LegacyDriveNode) == 11);

}  // namespace ovi::efi
