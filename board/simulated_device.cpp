#include "board/simulated_device.h"

#include <string_view>

#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/device_path_nodes.h"

namespace ovi::board {
namespace {

constexpr char kLanguage[] = "en";

bool IsSpoken(const char* language) { return language && std::string_view(language) == kLanguage; }

}  // namespace

SimulatedDevice::SimulatedDevice(const Description& description)
    : description_(description),
      controller_path_(DevicePath()
                           .With(efi::path::kAcpi, BytesOf(efi::AcpiNode{efi::AcpiNode::kPciRootBridge, 0}))
                           .With(efi::path::kPci, BytesOf(efi::PciNode{0, description.pci_device}))),
      drive_path_(controller_path_.With(
          efi::path::kSata, BytesOf(efi::SataNode{description.sata_port, efi::SataNode::kNoPortMultiplier, 0}))),
      names_{{GetDriverName, GetControllerName, kLanguage}, this} {}

Status SimulatedDevice::Install() {
  Status status = InstallProtocol(driver_, names_);
  // On the emulator a real controller may sit in the same slot. The drive then hangs under that one: a second handle
  // with the same path would hide the drive's driver from whoever walks up the drive's path to ask for its name.
  const std::optional<DevicePath::Located> present = controller_path_.Locate(efi::DevicePathProtocol::kGuid);
  const bool shares_slot = present && present->rest.empty();
  if (shares_slot) {
    controller_ = present->handle;
  } else if (Succeeded(status)) {
    status = InstallProtocol(controller_, *controller_path_.get());
  }
  if (Succeeded(status)) status = InstallProtocol(drive_, *drive_path_.get());

  // Opening the controller is how a driver puts on record what it manages.
  const auto open = [this](efi::Handle on_behalf_of, uint32_t how) {
    void* path = nullptr;
    return BootServices().OpenProtocol(controller_, &efi::DevicePathProtocol::kGuid, &path, driver_, on_behalf_of, how);
  };
  // A controller that its own driver holds refuses a second; the drive is put on record as ours all the same.
  if (Succeeded(status) && !shares_slot) status = open(controller_, efi::kOpenByDriver);
  if (Succeeded(status)) status = open(drive_, efi::kOpenByChildController);
  return status;
}

Status SimulatedDevice::GetDriverName(efi::ComponentNameProtocol* self, const char* language, const char16_t** name) {
  if (!IsSpoken(language)) return Status::Unsupported;
  *name = static_cast<Names*>(self)->device->description_.driver_name;
  return Status::Success;
}

Status SimulatedDevice::GetControllerName(efi::ComponentNameProtocol* self, efi::Handle controller, efi::Handle child,
                                          const char* language, const char16_t** name) {
  const SimulatedDevice& device = *static_cast<Names*>(self)->device;
  if (!IsSpoken(language) || controller != device.controller_ || (child && child != device.drive_)) {
    return Status::Unsupported;
  }
  *name = child ? device.description_.drive_name : device.description_.controller_name;
  return Status::Success;
}

}  // namespace ovi::board
