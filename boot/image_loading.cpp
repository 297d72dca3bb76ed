#include "boot/image_loading.h"

#include <array>
#include <limits>

#include "base/bytes.h"
#include "base/text.h"
#include "boot/device_repair.h"
#include "boot/secure_boot.h"
#include "platform/firmware.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/device_path_nodes.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/usb_io.h"

namespace ovi {
namespace {

std::optional<efi::HardDriveNode> AsPartition(const std::optional<PathNode>& node) {
  return node && node->kind == efi::path::kHardDrive ? ReadAt<efi::HardDriveNode>(node->data) : std::nullopt;
}

// A partition may have been moved or resized since the option was made.
bool IsSamePartition(const efi::HardDriveNode& first, const efi::HardDriveNode& second) {
  return first.partition_number == second.partition_number && first.signature_type == second.signature_type &&
         SameBytes(first.signature, second.signature);
}

template <typename Field>
bool MatchesOrAny(Field wanted, Field actual) {
  return wanted == std::numeric_limits<Field>::max() || wanted == actual;
}

// Most devices, USB sticks among them, leave the class of the device at 0 and give it in their interface instead.
bool MatchesUsbClass(ByteSpan node, efi::UsbIoProtocol& usb, const efi::UsbDeviceDescriptor& device) {
  const auto wanted = ReadAt<efi::UsbClassNode>(node);
  if (!wanted) return false;
  std::array kind{device.device_class, device.device_subclass, device.device_protocol};
  efi::UsbInterfaceDescriptor described{};
  if (device.device_class == 0 && Succeeded(usb.GetInterfaceDescriptor(&usb, &described))) {
    kind = {described.interface_class, described.interface_subclass, described.interface_protocol};
  }
  return MatchesOrAny(wanted->vendor_id, device.vendor_id) && MatchesOrAny(wanted->product_id, device.product_id) &&
         MatchesOrAny(wanted->device_class, kind[0]) && MatchesOrAny(wanted->device_subclass, kind[1]) &&
         MatchesOrAny(wanted->device_protocol, kind[2]);
}

// Empty for a device without one.
std::u16string SerialNumberOf(efi::UsbIoProtocol& usb, const efi::UsbDeviceDescriptor& device) {
  uint16_t* languages = nullptr;
  uint16_t size = 0;
  if (Failed(usb.GetSupportedLanguages(&usb, &languages, &size)) || size < sizeof(*languages)) return {};
  char16_t* text = nullptr;
  if (Failed(usb.GetStringDescriptor(&usb, languages[0], device.serial_number_string, &text))) return {};
  const PoolPtr<char16_t> owner(text);
  return std::u16string(ViewOf(text));
}

bool MatchesUsbWwid(ByteSpan node, efi::UsbIoProtocol& usb, const efi::UsbDeviceDescriptor& device) {
  const auto wanted = ReadAt<efi::UsbWwidNode>(node);
  return wanted && wanted->vendor_id == device.vendor_id && wanted->product_id == device.product_id &&
         Utf16InField(Slice(node, sizeof(efi::UsbWwidNode))) == SerialNumberOf(usb, device);
}

bool MatchesUsbDevice(const PathNode& node, efi::Handle handle) {
  auto* const usb = HandleProtocol<efi::UsbIoProtocol>(handle);
  efi::UsbDeviceDescriptor device{};
  if (!usb || Failed(usb->GetDeviceDescriptor(usb, &device))) return false;
  return node.kind == efi::path::kUsbClass ? MatchesUsbClass(node.data, *usb, device)
                                           : MatchesUsbWwid(node.data, *usb, device);
}

std::optional<DevicePath> RemovableMediaLoaderOn(efi::Handle volume) {
  const std::optional<DevicePath> path = DevicePath::OfHandle(volume);
  return path ? std::optional(path->WithFile(efi::kRemovableMediaLoader)) : std::nullopt;
}

bool HoldsLoader(efi::Handle volume) {
  if (!HasProtocol(volume, efi::SimpleFileSystemProtocol::kGuid)) return false;
  const std::optional<DevicePath> loader = RemovableMediaLoaderOn(volume);
  if (!loader) return false;
  const Result<efi::Handle> image = LoadImageOnce(*loader);
  // Only an image that was never started is unloaded here, which cannot be refused.
  if (image) (void)BootServices().UnloadImage(*image);
  return static_cast<bool>(image);
}

// A read is what makes a drive notice that its medium has been changed.
void TouchMedium(efi::Handle volume) {
  auto* const blocks = HandleProtocol<efi::BlockIoProtocol>(volume);
  if (!blocks) return;
  if (std::optional<Buffer> block = Buffer::Allocate(blocks->media->block_size)) {
    // The read is made for its side effect; its data is not needed.
    (void)blocks->ReadBlocks(blocks, blocks->media->media_id, 0, block->size(), block->data());
  }
}

efi::Handle MediumNamedBy(const DevicePath& path) {
  if (const efi::Handle usb_volume = FindUsbBootFileSystem(path)) return usb_volume;
  const auto volume = path.Locate(efi::SimpleFileSystemProtocol::kGuid);
  return volume && volume->rest.empty() ? volume->handle : nullptr;
}

Result<efi::Handle> LoadOrTellViolation(const DevicePath& path) {
  const Result<efi::Handle> image = LoadImageOnce(path);
  ShowSecurityViolationBox(image.status());
  return image;
}

Result<efi::Handle> LoadRemovableMediaLoader(const DevicePath& path) {
  const efi::Handle volume = MediumNamedBy(path);
  const std::optional<DevicePath> loader = volume ? RemovableMediaLoaderOn(volume) : std::nullopt;
  if (!loader) return Status::NotFound;
  TouchMedium(volume);
  return LoadOrTellViolation(*loader);
}

}  // namespace

Result<efi::Handle> LoadImageOnce(const DevicePath& path) {
  efi::Handle image = nullptr;
  const Status status = BootServices().LoadImage(true, ImageHandle(), path.get(), nullptr, 0, &image);
  if (Succeeded(status)) return image;
  // With this one error the image is in memory all the same.
  if (status == Status::SecurityViolation && image) (void)BootServices().UnloadImage(image);
  return status;
}

Result<efi::Handle> LoadBootImage(const DevicePath& path) {
  const DevicePath full_path = ExpandHardDriveDevicePath(path).value_or(path);
  Result<efi::Handle> image = LoadOrTellViolation(full_path);
  if (!image && Succeeded(DriverHealthRepairBootDevice(full_path))) image = LoadOrTellViolation(full_path);
  return image ? image : LoadRemovableMediaLoader(full_path);
}

std::optional<DevicePath> ExpandHardDriveDevicePath(const DevicePath& short_path) {
  const auto wanted = AsPartition(short_path.Leading(efi::path::kHardDrive));
  if (!wanted) return std::nullopt;
  for (const efi::Handle handle : LocateHandles<efi::BlockIoProtocol>()) {
    const auto* const blocks = HandleProtocol<efi::BlockIoProtocol>(handle);
    const std::optional<DevicePath> path = DevicePath::OfHandle(handle);
    if (!blocks || !blocks->media->logical_partition || !path || path->empty()) continue;
    const auto partition = AsPartition(path->Nodes().back());
    if (partition && IsSamePartition(*partition, *wanted)) return path->With(short_path.After(1));
  }
  return std::nullopt;
}

efi::Handle FindUsbBootFileSystem(const DevicePath& short_path) {
  std::optional<PathNode> node = short_path.Leading(efi::path::kUsbClass);
  if (!node) node = short_path.Leading(efi::path::kUsbWwid);
  if (!node) return nullptr;
  for (const efi::Handle device : LocateHandles<efi::UsbIoProtocol>()) {
    if (!MatchesUsbDevice(*node, device)) continue;
    for (const efi::OpenProtocolEntry& opener : OpenersOf(device, efi::DiskIoProtocol::kGuid)) {
      if (HoldsLoader(opener.controller)) return opener.controller;
    }
  }
  return nullptr;
}

}  // namespace ovi
