#include "boot/device_names.h"

#include "board/simulated_device.h"
#include "boot/platform_lookups.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "platform/uefi/disk_info.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/pci_io.h"
#include "tests/boot/load_options_fixture.h"
#include "tests/boot/partitioned_disk.h"

namespace ovi {
namespace {

struct Wiring {
  efi::PciNode pci;
  uint32_t controller_id;
  efi::PathKind bus;
  uint32_t channel;
  uint32_t device = 0;
};

Wiring wiring;

efi::DiskInfoProtocol disk_info = {.WhichIde = [](auto*, uint32_t* channel, uint32_t* device) {
  *channel = wiring.channel;
  *device = wiring.device;
  return Status::Success;
}};

efi::PciIoProtocol pci_io = {
    .ReadConfig =
        [](auto*, efi::PciIoWidth, uint32_t, size_t, void* value) {
          *static_cast<uint32_t*>(value) = wiring.controller_id;
          return Status::Success;
        },
    .GetLocation =
        [](auto*, size_t*, size_t* bus, size_t* device, size_t* function) {
          *bus = 1;
          *device = wiring.pci.device;
          *function = wiring.pci.function;
          return Status::Success;
        },
};

// A controller and a disk for as long as it lives.
struct WiredDisk {
  explicit WiredDisk(const Wiring& how)
      : controller_path(DevicePath().With(efi::path::kPci, BytesOf(how.pci))),
        path(controller_path.With(how.bus, Bytes(6))) {
    wiring = how;
    EXPECT_EQ(controller.Install(*controller_path.get()), Status::Success);
    EXPECT_EQ(pci.Install(pci_io, controller.handle()), Status::Success);
    EXPECT_EQ(disk.Install(*path.get()), Status::Success);
    EXPECT_EQ(info.Install(disk_info, disk.handle()), Status::Success);
  }

  DevicePath controller_path, path;
  InstalledProtocol controller, pci, disk, info;
};

using DeviceNamesTest = LoadOptionsTest;

TEST_F(DeviceNamesTest, PortsFollowTheWiringOfEachController) {
  using namespace efi::path;
  constexpr uint32_t kChipset = 0x43B81022, kProcessor = 0x79011022, kOther = 0x29228086;
  const std::pair<Wiring, std::optional<uint8_t>> cases[] = {
      {{{1, 0}, kChipset, kSata, 4}, 2},         {{{1, 0}, kChipset, kSata, 2}, kM2Port},
      {{{1, 0}, kChipset, kSata, 8}, {}},        {{{1, 0}, kOther, kSata, 0}, {}},
      {{{0, 0x11}, kOther, kSata, 1}, kM2Port},  {{{0, 0x11}, kOther, kSata, 3}, 3},
      {{{2, 0}, kProcessor, kSata, 3}, kM2Port}, {{{2, 0}, kProcessor, kSata, 1}, 1},
      {{{0, 0}, kProcessor, kSata, 1}, kM2Port}, {{{0, 0x11}, kOther, kNvme, 0}, {}},
      {{{2, 0x1F}, kOther, kAtapi, 1, 1}, 3},    {{{5, 0x1F}, kOther, kAtapi, 1, 0}, 5},
      {{{5, 0x1F}, kOther, kAtapi, 0, 1}, {}},
  };
  for (const auto& [how, port] : cases)
    EXPECT_EQ(GetSataPortIndex(WiredDisk(how).disk.handle()), port) << &how - &cases[0].first;
}

TEST_F(DeviceNamesTest, PartitionOptionsAreNamedAfterModelAndPort) {
  board::SimulatedDevice device({.pci_device = 0x11, .drive_name = u"Model X   "});
  EXPECT_EQ(device.Install(), Status::Success);
  PartitionedDisk disk(device.drive(), 1);
  const auto name = [&] { return BuildBootDeviceName(disk.ShortPath(u"\\os.efi"), u"OS"); };
  EXPECT_EQ(name(), u"OS (Model X)");
  EXPECT_EQ(InstallProtocol(device.drive(), disk_info), Status::Success);
  wiring.channel = 2;
  EXPECT_EQ(name(), u"OS (SATA6G_3: Model X)");
  wiring.channel = 1;
  EXPECT_EQ(name(), u"OS (M.2: Model X)");

  const efi::Handle volume = disk.partition().handle();
  const Guid& file_system = efi::SimpleFileSystemProtocol::kGuid;
  EXPECT_EQ(BootServices().UninstallProtocolInterface(volume, &file_system, HandleProtocol(volume, file_system)),
            Status::Success);
  EXPECT_EQ(name(), u"OS (Drive not present)");
  EXPECT_EQ(BuildBootDeviceName(disk.partition().path(), u"OS"), std::nullopt);
}

TEST_F(DeviceNamesTest, AhciAndNvmeControllersCountUnlessTheyAreTheChipsets) {
  const auto counts = [](uint32_t id, uint16_t pci_class) {
    const WiredDisk wired({{1, 0}, id, efi::path::kSata, 0});
    const Bytes space = ByteWriter().U32(id).Fill(6).U16(pci_class).Finish();
    for (size_t i = 0; i < space.size(); ++i)
      bed::Hardware().memory[settings::kPciConfigurationBase + 0x101000 + i] = space[i];
    return IsAhciOrNvmeController(wired.path);
  };
  EXPECT_TRUE(counts(0x29228086, 0x0106));
  EXPECT_TRUE(counts(0x29228086, 0x0108));
  EXPECT_FALSE(counts(0x29228086, 0x0C03));
  EXPECT_FALSE(counts(0x43BD1022, 0x0106));
}

}  // namespace
}  // namespace ovi
