#include "gui/frontend/board_info/storage_ports.h"

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "boot/device_names.h"
#include "boot/platform_lookups.h"
#include "gui/frontend/board_info/info_text.h"
#include "platform/board/board_services.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/uefi/ata.h"
#include "platform/uefi/device_path_nodes.h"
#include "platform/uefi/disk_info.h"
#include "platform/uefi/pci_root_bridge.h"

namespace ovi {
namespace {

using efi::PciLocation;

// Where a processor has its own SATA controller, and the bridge to the chipset's.
struct Topology {
  uint32_t signature;
  CpuPackage package;
  PciLocation own;                       // the controller, or the bridge in front of it
  std::optional<uint8_t> behind_bridge;  // then its function there
  uint32_t m2_channel;                   // the channel of it that is wired to the M.2 socket
  PciLocation chipset_bridge;
};

constexpr Topology kTopologies[] = {
    {0x660F00, CpuPackage::Soldered, {0, 0x11, 0}, std::nullopt, 1, {0, 2, 4}},
    {0x660F00, CpuPackage::Socketed, {0, 0x11, 0}, std::nullopt, 1, {0, 2, 4}},
    {0x800F00, CpuPackage::Socketed, {0, 8, 1}, 2, 3, {0, 1, 3}},
    {0x810F00, CpuPackage::Socketed, {0, 8, 2}, 0, 1, {0, 1, 2}},
};

// What the M.2 port service chooses from.
constexpr PciLocation kM2RootPorts[] = {{0, 2, 4}, {0, 1, 3}, {0, 1, 2}};
constexpr uint8_t kChipsetSataFunction = 1;

const Topology* TopologyOfProcessor() {
  for (const Topology& known : kTopologies) {
    if (IsProcessor(known.signature, known.package)) return &known;
  }
  return nullptr;
}

PciLocation BehindBridge(PciLocation bridge, uint8_t function) {
  const uint64_t space = ConfigurationSpaceOf(bridge.bus, bridge.device, bridge.function);
  return {hardware::ReadMmio8(space + efi::kPciSecondaryBusRegister), 0, function};
}

PciLocation OwnController(const Topology& topology) {
  return topology.behind_bridge ? BehindBridge(topology.own, *topology.behind_bridge) : topology.own;
}

// Aborted when the board does not know where its chipset is.
Result<PciLocation> ChipsetController() {
  const auto* m2 = LocateProtocol<efi::M2PortProtocol>();
  if (!m2 || !m2->record || m2->record->root_port == efi::M2PortRecord::kNoRootPort) return Status::Aborted;
  if (m2->record->root_port >= std::size(kM2RootPorts)) return Status::NotFound;
  return BehindBridge(kM2RootPorts[m2->record->root_port], kChipsetSataFunction);
}

bool IsInIdeMode(efi::PciRootBridgeIoProtocol& root, PciLocation controller) {
  constexpr uint8_t kIdeSubclass = 1;
  uint8_t subclass = 0;
  // A register that cannot be read stays 0, which is not a SATA controller.
  (void)root.ReadConfig(&root, efi::PciIoWidth::Uint8, root.AddressOf(controller, efi::kPciSubclassRegister), 1,
                        &subclass);
  return subclass == kIdeSubclass;
}

uint64_t IdePort(uint32_t channel, uint32_t device, uint8_t pci_function) {
  constexpr uint8_t kSecondControllerFunction = 5;
  constexpr uint64_t kPortsOfFirstController = 4;
  uint64_t port = device + uint64_t{2} * channel;
  if (port == 1 || port == 2) port = port == 1 ? 2 : 1;
  return pci_function == kSecondControllerFunction ? port + kPortsOfFirstController : port;
}

// NotFound for a disk that is on none of the board's controllers.
Result<uint64_t> PortOf(efi::Handle disk, efi::DiskInfoProtocol& info, const Topology& topology,
                        efi::PciRootBridgeIoProtocol& root) {
  const std::optional<DevicePath> path = DevicePath::OfHandle(disk);
  const std::optional<PathNode> node = path ? path->Find(efi::path::kPci) : std::nullopt;
  if (!node) return Status::NotFound;
  const auto pci = ByteReader(node->data).Read<efi::PciNode>();
  const PciLocation first{0, pci.device, pci.function};

  const bool on_chipset = first == topology.chipset_bridge;
  if (on_chipset ? IsAhciOrNvmeController(*path) : first != topology.own) return Status::NotFound;
  const Result<PciLocation> controller = on_chipset ? ChipsetController() : OwnController(topology);
  if (!controller) return controller.status();

  uint32_t channel = 0;
  uint32_t device = 0;
  if (Failed(info.WhichIde(&info, &channel, &device))) return Status::NotFound;
  if (IsInIdeMode(root, *controller)) return IdePort(channel, device, pci.function);
  if (!on_chipset) return uint64_t{channel == topology.m2_channel ? kM2Port : channel};
  const std::optional<uint8_t> port = ChipsetPort(channel);
  if (!port) return Status::NotFound;
  return uint64_t{*port};
}

std::optional<efi::AtaIdentifyData> Identify(efi::DiskInfoProtocol& info) {
  constexpr uint32_t kMaxSize = 64 * 1024;
  uint32_t size = sizeof(efi::AtaIdentifyData);
  Bytes data(size);
  Status status = info.Identify(&info, data.data(), &size);
  if (status == Status::BufferTooSmall && size <= kMaxSize) {
    data.resize(size);
    status = info.Identify(&info, data.data(), &size);
  }
  return Failed(status) ? std::nullopt : ReadAt<efi::AtaIdentifyData>(data);
}

std::u16string ModelOf(efi::AtaIdentifyData drive) {
  for (size_t i = 0; i < sizeof(drive.model); i += 2) std::swap(drive.model[i], drive.model[i + 1]);
  return std::u16string(WithoutTrailingSpaces(ToUtf16(AsciiInField(BytesOf(drive.model)))));
}

uint64_t CapacityOf(const efi::AtaIdentifyData& drive) {
  constexpr uint64_t kUsualSectorSize = 512;
  if (!(drive.command_sets & drive.kLongAddresses)) return drive.sectors * kUsualSectorSize;
  const bool own_size = (drive.sector_layout & drive.kSectorSizeBits) == drive.kOwnSectorSize;
  return drive.long_sectors * (own_size ? uint64_t{drive.words_per_sector} * sizeof(uint16_t) : kUsualSectorSize);
}

std::u16string SataName(uint64_t port) { return Format(u"SATA6G_%d", port + 1); }
std::u16string PortName(uint64_t port) { return port == kM2Port ? u"M.2" : SataName(port); }

std::u16string DriveText(uint64_t port, const efi::AtaIdentifyData& drive) {
  constexpr uint64_t kTenthOfGigabyte = 100'000'000;
  if (drive.configuration & drive.kPacketDevice) return info_text::Labeled(SataName(port), ModelOf(drive) + u" ATAPI");
  const uint64_t tenths = CapacityOf(drive) / kTenthOfGigabyte;
  return info_text::Labeled(PortName(port), Format(u"%s (%d.%dGB)", ModelOf(drive), tenths / 10, tenths % 10));
}

}  // namespace

StoragePortTexts StoragePortTextsInit() {
  StoragePortTexts texts;
  for (size_t port = 0; port < texts.size(); ++port) {
    texts[port] = info_text::Labeled(PortName(port), info_text::kNotAvailable);
  }
  const Topology* topology = TopologyOfProcessor();
  auto* root = LocateProtocol<efi::PciRootBridgeIoProtocol>();
  if (!topology || !root) return texts;

  for (const efi::Handle disk : LocateHandles<efi::DiskInfoProtocol>()) {
    auto* info = HandleProtocol<efi::DiskInfoProtocol>(disk);
    const Result<uint64_t> port = info ? PortOf(disk, *info, *topology, *root) : Status::NotFound;
    if (port.status() == Status::Aborted) break;
    if (!port || *port >= texts.size()) continue;
    if (const std::optional<efi::AtaIdentifyData> drive = Identify(*info)) texts[*port] = DriveText(*port, *drive);
  }
  return texts;
}

}  // namespace ovi
