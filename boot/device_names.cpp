#include "boot/device_names.h"

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "boot/boot_option_list.h"
#include "boot/image_loading.h"
#include "boot/platform_lookups.h"
#include "platform/protocols.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/component_name.h"
#include "platform/uefi/device_path_nodes.h"
#include "platform/uefi/disk_info.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/pci_io.h"

namespace ovi {
namespace {

constexpr size_t kMaxModelLength = 100;

bool IsPartition(efi::Handle handle) {
  const auto* const blocks = HandleProtocol<efi::BlockIoProtocol>(handle);
  return blocks && blocks->media->logical_partition;
}

// The handles with this protocol along the device's path, nearest first.
std::vector<efi::Handle> AncestorsOf(efi::Handle device, const Guid& protocol) {
  std::vector<efi::Handle> ancestors;
  const std::optional<DevicePath> path = DevicePath::OfHandle(device);
  for (size_t nodes = path ? path->Nodes().size() : 0; nodes > 1; --nodes) {
    if (const auto ancestor = path->First(nodes - 1).Locate(protocol)) ancestors.push_back(ancestor->handle);
  }
  return ancestors;
}

std::u16string_view AskDriverForName(efi::Handle driver, efi::Handle controller, efi::Handle child) {
  using Names = efi::ComponentNameProtocol;
  constexpr std::pair<Guid, const char*> kAttempts[] = {
      {Names::kGuid, "en-US"}, {Names::kGuid, "en"}, {Names::kFirstVersionGuid, "eng"}};
  for (const auto& [protocol, language] : kAttempts) {
    auto* const names = static_cast<Names*>(HandleProtocol(driver, protocol));
    const char16_t* name = nullptr;
    if (names && Succeeded(names->GetControllerName(names, controller, child, language, &name))) return ViewOf(name);
  }
  return {};
}

std::u16string_view NameFromOwnDriver(efi::Handle disk) {
  for (const efi::OpenProtocolEntry& opener : OpenersOf(disk, efi::DiskIoProtocol::kGuid)) {
    if (opener.attributes & efi::kOpenByDriver) return AskDriverForName(opener.agent, disk, nullptr);
  }
  return {};
}

std::u16string_view NameFromBusDriver(efi::Handle disk) {
  for (const efi::Handle controller : AncestorsOf(disk, efi::DevicePathProtocol::kGuid)) {
    for (const efi::OpenProtocolEntry& opener : OpenersOf(controller)) {
      if ((opener.attributes & efi::kOpenByChildController) && opener.controller == disk) {
        return AskDriverForName(opener.agent, controller, disk);
      }
    }
  }
  return {};
}

// Where a disk hangs.
struct Attachment {
  efi::PciNode pci{};
  std::optional<efi::PathKind> bus;
  uint32_t channel = 0;
  uint32_t device = 0;
  uint32_t controller_id = 0;

  bool IsAt(uint8_t pci_device, uint8_t pci_function) const {
    return pci.device == pci_device && pci.function == pci_function;
  }
};

uint32_t ControllerIdOf(const DevicePath& path) {
  const auto controller = path.Locate(efi::PciIoProtocol::kGuid);
  auto* const pci = controller ? HandleProtocol<efi::PciIoProtocol>(controller->handle) : nullptr;
  uint32_t id = 0;
  // A register that cannot be read stays 0, which matches no vendor, and the generic name is used.
  if (pci) (void)pci->ReadConfig(pci, efi::PciIoWidth::Uint32, efi::kPciIdRegister, 1, &id);
  return id;
}

std::optional<Attachment> AttachmentOf(efi::Handle disk) {
  const std::optional<DevicePath> path = DevicePath::OfHandle(disk);
  auto* const info = HandleProtocol<efi::DiskInfoProtocol>(disk);
  Attachment attachment;
  if (!path || !info || Failed(info->WhichIde(info, &attachment.channel, &attachment.device))) return std::nullopt;
  for (const PathNode& node : path->Nodes()) {
    if (node.kind == efi::path::kPci) attachment.pci = ByteReader(node.data).Read<efi::PciNode>();
    if (node.kind.type == efi::PathType::Messaging) attachment.bus = node.kind;
  }
  attachment.controller_id = ControllerIdOf(*path);
  return attachment;
}

std::optional<uint8_t> IdePort(const Attachment& at) {
  constexpr uint8_t kSecondControllerFunction = 5;
  constexpr uint64_t kPortsOfFirstController = 4;
  constexpr uint64_t kPortCount = 6;
  const uint64_t first = at.pci.function == kSecondControllerFunction ? kPortsOfFirstController : 0;
  const uint64_t port = first + uint64_t{2} * at.device + at.channel;
  return port < kPortCount ? std::optional(static_cast<uint8_t>(port)) : std::nullopt;
}

// Each family of processors has its own SATA controller in another place, with another channel wired to the socket.
std::optional<uint32_t> M2ChannelOfProcessor(const Attachment& at) {
  constexpr uint8_t kLegacyHubDevice = 0x11;
  constexpr uint32_t kAhciDeviceId = 0x7901;
  constexpr uint32_t kVendorAhciDeviceId = 0x7904;
  if (at.IsAt(kLegacyHubDevice, 0)) return 1;
  const uint32_t device_id = at.controller_id >> 16;
  if (device_id != kAhciDeviceId && device_id != kVendorAhciDeviceId) return std::nullopt;
  if (at.IsAt(0, 2)) return 3;
  if (at.IsAt(0, 0)) return 1;
  return std::nullopt;
}

}  // namespace

void RenameBootDevicesHook() {
  for (BootOption& option : BootOptions()) {
    if (auto name = BuildBootDeviceName(option.path, option.description)) option.description = std::move(*name);
  }
}

std::optional<std::u16string> BuildBootDeviceName(const DevicePath& path, std::u16string_view description) {
  const std::optional<DevicePath> full_path = ExpandHardDriveDevicePath(path);
  if (!full_path) return std::nullopt;
  if (!full_path->Locate(efi::SimpleFileSystemProtocol::kGuid)) return Format(u"%s (Drive not present)", description);
  const auto partition = full_path->Locate(efi::BlockIoProtocol::kGuid);
  if (!partition) return std::nullopt;
  const efi::Handle disk = FindWholeDiskHandle(partition->handle);
  if (disk == partition->handle) return std::nullopt;

  const std::u16string model = GetDriveModelName(disk);
  const std::optional<uint8_t> port = GetSataPortIndex(disk);
  if (port == kM2Port) return Format(u"%s (M.2: %s)", description, model);
  if (port) return Format(u"%s (SATA6G_%d: %s)", description, *port + 1, model);
  return model.empty() ? std::u16string(description) : Format(u"%s (%s)", description, model);
}

efi::Handle FindWholeDiskHandle(efi::Handle handle) {
  if (!IsPartition(handle)) return handle;
  for (const efi::Handle ancestor : AncestorsOf(handle, efi::BlockIoProtocol::kGuid)) {
    if (!IsPartition(ancestor)) return ancestor;
  }
  return handle;
}

std::u16string GetDriveModelName(efi::Handle handle) {
  const efi::Handle disk = FindWholeDiskHandle(handle);
  std::u16string_view name = NameFromOwnDriver(disk);
  if (name.empty()) name = NameFromBusDriver(disk);
  return std::u16string(WithoutTrailingSpaces(name.substr(0, kMaxModelLength)));
}

std::optional<std::u16string> GetDeviceSizeSuffix(const DevicePath& path) {
  constexpr uint32_t kUnknownBlockSize = 0xFFFF;
  constexpr unsigned kMegabyteShift = 20;
  const auto device = path.Locate(efi::BlockIoProtocol::kGuid);
  const auto* const disk = device ? HandleProtocol<efi::BlockIoProtocol>(FindWholeDiskHandle(device->handle)) : nullptr;
  if (!disk || !disk->media->present || disk->media->block_size == kUnknownBlockSize) return std::nullopt;
  return Format(u" (%dMB) ", ((disk->media->last_block + 1) * disk->media->block_size) >> kMegabyteShift);
}

std::optional<uint8_t> ChipsetPort(uint32_t channel) {
  constexpr uint8_t kPortOfChannel[] = {0, 1, kM2Port, 5, 2, 3, 6, 7};
  return ReadAt<uint8_t>(kPortOfChannel, channel);
}

std::optional<uint8_t> GetSataPortIndex(efi::Handle disk) {
  constexpr uint32_t kMaxChannels = 32;
  const std::optional<Attachment> at = AttachmentOf(disk);
  if (!at || at->bus == efi::path::kNvme) return std::nullopt;
  if (at->bus == efi::path::kAtapi) return IdePort(*at);
  if (at->IsAt(0, 1) && IsChipsetSataController(at->controller_id)) return ChipsetPort(at->channel);
  const std::optional<uint32_t> m2_channel = M2ChannelOfProcessor(*at);
  if (!m2_channel || at->channel >= kMaxChannels) return std::nullopt;
  return at->channel == *m2_channel ? kM2Port : static_cast<uint8_t>(at->channel);
}

}  // namespace ovi
