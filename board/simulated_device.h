// The handles of hardware that exists only in the board's own code.
#pragma once

#include "base/device_path.h"
#include "platform/uefi/component_name.h"

namespace ovi::board {

// A PCI storage controller with one drive, and the driver that manages and names the two. It must outlive the boot.
class SimulatedDevice {
 public:
  struct Description {
    uint8_t pci_device;
    uint16_t sata_port;
    const char16_t* driver_name;
    const char16_t* controller_name;
    const char16_t* drive_name;
  };

  explicit SimulatedDevice(const Description& description);
  SimulatedDevice(const SimulatedDevice&) = delete;
  SimulatedDevice& operator=(const SimulatedDevice&) = delete;

  Status Install();

  efi::Handle& driver() { return driver_; }
  efi::Handle& controller() { return controller_; }
  efi::Handle& drive() { return drive_; }

 private:
  struct Names : efi::ComponentNameProtocol {
    SimulatedDevice* device;
  };

  static Status GetDriverName(efi::ComponentNameProtocol* self, const char* language, const char16_t** name);
  static Status GetControllerName(efi::ComponentNameProtocol* self, efi::Handle controller, efi::Handle child,
                                  const char* language, const char16_t** name);

  const Description description_;
  const DevicePath controller_path_;
  const DevicePath drive_path_;
  Names names_;
  efi::Handle driver_ = nullptr;
  efi::Handle controller_ = nullptr;
  efi::Handle drive_ = nullptr;
};

}  // namespace ovi::board
