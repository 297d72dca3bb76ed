#include "boot/legacy_names.h"

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "boot/device_names.h"
#include "core/hii_strings.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/device_path_nodes.h"
#include "resources/strings/boot.h"

namespace ovi {
namespace {

constexpr size_t kMaxNameLength = 50;
constexpr char16_t kUnknown[] = u"Unknown";

// The arguments come by value because they are fields of packed nodes.
template <typename... Arguments>
std::u16string FormatOwn(StringToken format, Arguments... arguments) {
  return Format(OwnText(format), arguments...);
}

// A node that is too short reads as zeros.
template <typename Node>
Node Fields(const PathNode& node) {
  return ByteReader(node.data).Read<Node>();
}

// The table starts with the floppy drive, and goes on with the master and the slave of each IDE channel.
bool IsSataDrive(const BbsInfo& bbs, size_t index) {
  if (index == 0 || (index - 1) / 2 >= bbs.channels.size()) return false;
  const uint16_t capabilities = bbs.channels[(index - 1) / 2].drives[(index - 1) % 2].sata_capabilities;
  return capabilities != efi::AtaIdentifyData::kNotSata && (capabilities & efi::AtaIdentifyData::kSataGen1OrGen2);
}

std::u16string DescribeAtapi(efi::AtapiNode node, bool sata) {
  constexpr StringToken kPositions[] = {StringId::PrimaryMaster, StringId::PrimarySlave, StringId::SecondaryMaster,
                                        StringId::SecondarySlave};
  const size_t position = 2 * (node.secondary != 0) + (node.slave != 0);
  return sata ? FormatOwn(StringId::SataPosition, position) : OwnText(kPositions[position]);
}

std::u16string DescribeMac(const efi::MacNode& node) {
  const bool ethernet = node.interface_type <= efi::MacNode::kEthernet;
  std::string digits;
  for (const uint8_t byte : Slice(node.address, 0, ethernet ? efi::MacNode::kEthernetAddressSize : SIZE_MAX)) {
    digits += Format("%02X", byte);
  }
  return FormatOwn(StringId::MacDevice, digits);
}

std::u16string DescribeUsbClass(uint8_t device_class) {
  StringToken format = StringId::UsbClassDevice;
  if (device_class == efi::UsbClassNode::kPhysicalClass) format = StringId::UsbPhysicalDevice;
  if (device_class == efi::UsbClassNode::kMassStorageClass) format = StringId::UsbMassStorageDevice;
  return FormatOwn(format, device_class);
}

std::optional<std::u16string> DescribeNode(const PathNode& node, bool sata) {
  using namespace efi;
  if (node.kind.type != PathType::Messaging) return std::nullopt;
  switch (node.kind.subtype) {
    case path::kAtapi.subtype:
      return DescribeAtapi(Fields<AtapiNode>(node), sata);
    case path::kScsi.subtype:
      return FormatOwn(StringId::ScsiDevice, Fields<ScsiNode>(node).target, Fields<ScsiNode>(node).lun);
    case path::kFibreChannel.subtype:
      return FormatOwn(StringId::FibreChannelDevice, Fields<FibreChannelNode>(node).world_wide_name,
                       Fields<FibreChannelNode>(node).lun);
    case path::kIeee1394.subtype:
      return OwnText(StringId::Ieee1394Device);
    case path::kUsb.subtype:
      return FormatOwn(StringId::UsbPort, Fields<UsbNode>(node).parent_port);
    case path::kI2o.subtype:
      return FormatOwn(StringId::I2oDevice, Fields<I2oNode>(node).target);
    case path::kInfiniBand.subtype:
      return FormatOwn(StringId::InfiniBandDevice, Fields<InfiniBandNode>(node).device_id);
    case path::kMessagingVendor.subtype:
      return OwnText(StringId::VendorDevice);
    case path::kMac.subtype:
      return DescribeMac(Fields<MacNode>(node));
    case path::kIpv4.subtype:
      return FormatOwn(StringId::Ipv4Device, Fields<Ipv4Node>(node).local_port);
    case path::kIpv6.subtype:
      return FormatOwn(StringId::Ipv6Device, Fields<Ipv6Node>(node).local_port);
    case path::kUart.subtype:
      return FormatOwn(StringId::UartDevice, Fields<UartNode>(node).baud_rate);
    case path::kUsbClass.subtype:
      return DescribeUsbClass(Fields<UsbClassNode>(node).device_class);
    case path::kLogicalUnit.subtype:
      return FormatOwn(StringId::LogicalUnitDevice, Fields<LogicalUnitNode>(node).lun);
    case path::kSata.subtype:
      return FormatOwn(StringId::SataDevice, Fields<SataNode>(node).port);
    case path::kIscsi.subtype:
      return FormatOwn(StringId::IscsiDevice, Fields<IscsiNode>(node).lun);
    default:
      return std::nullopt;
  }
}

std::u16string DeviceTypeName(efi::BbsDeviceType wanted) {
  using Type = efi::BbsDeviceType;
  constexpr std::pair<Type, StringToken> kNames[] = {
      {Type::Floppy, StringId::FloppyDevice},
      {Type::HardDisk, StringId::HardDiskDevice},
      {Type::CdRom, StringId::CdRomDevice},
      {Type::Usb, StringId::UsbDevice},
      {Type::EmbeddedNetwork, StringId::NetworkDevice},
      {Type::Bev, StringId::BevDevice},
  };
  for (const auto& [type, name] : kNames) {
    if (type == wanted) return OwnText(name);
  }
  return kUnknown;
}

// The legacy BIOS points to it in the manner of real mode.
std::optional<std::u16string> OwnDescription(const efi::BbsEntry& entry) {
  constexpr uint64_t kParagraphSize = 16;
  const uint64_t address = entry.description_segment * kParagraphSize + entry.description_offset;
  if (address == 0) return std::nullopt;
  std::u16string text;
  while (text.size() < kMaxNameLength) {
    const uint8_t character = hardware::ReadMmio8(address + text.size());
    if (character == 0) break;
    text += character;
  }
  return text;
}

// A drive that only an option ROM serves has no handle in the table.
std::optional<DevicePath> FindOptionRomDrive(const efi::BbsEntry& entry) {
  if (entry.device_type == efi::BbsDeviceType::CdRom) return std::nullopt;
  for (const efi::Handle handle : LocateHandles<efi::BlockIoProtocol>()) {
    std::optional<DevicePath> path = DevicePath::OfHandle(handle);
    const std::optional<PathNode> node = path ? path->Find(efi::path::kLegacyDrive) : std::nullopt;
    const auto drive = node ? ReadAt<efi::LegacyDriveNode>(node->data) : std::nullopt;
    if (drive && drive->bus == entry.bus && drive->device == entry.device && drive->function == entry.function &&
        drive->drive_number == entry.drive_number) {
      return path;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::u16string> GetBbsDeviceDescription(const BbsInfo& bbs, size_t index) {
  const std::optional<DevicePath> path = bbs.PathOf(index);
  if (!path) return std::nullopt;
  std::optional<std::u16string> description;
  for (const PathNode& node : path->Nodes()) {
    if (auto text = DescribeNode(node, IsSataDrive(bbs, index))) description = text->substr(0, kMaxNameLength);
  }
  return description;
}

std::u16string LegacyDeviceName(const BbsInfo& bbs, size_t index) {
  const efi::BbsEntry& entry = bbs.entries[index];
  std::optional<std::u16string> name = OwnDescription(entry);
  if (!name) {
    name = Format(u"%s %s", GetBbsDeviceDescription(bbs, index).value_or(kUnknown), DeviceTypeName(entry.device_type))
               .substr(0, kMaxNameLength);
  }

  std::optional<DevicePath> path = bbs.PathOf(index);
  if (!path) path = FindOptionRomDrive(entry);
  const std::optional<std::u16string> size = path ? GetDeviceSizeSuffix(*path) : std::nullopt;
  return size ? Format(u"%s %s ", WithoutTrailingSpaces(*name), *size).substr(0, kMaxNameLength - 1) : *name;
}

}  // namespace ovi
