#include "boot/device_repair.h"

#include "base/containers.h"
#include "platform/protocols.h"
#include "platform/uefi/driver_health.h"
#include "platform/uefi/hii_config.h"

namespace ovi {
namespace {

Result<efi::HealthStatus> HealthOf(efi::DriverHealthProtocol& driver, efi::Handle device) {
  efi::HealthStatus health{};
  efi::HiiHandle form = nullptr;
  const Status status = driver.GetHealthStatus(&driver, device, nullptr, &health, nullptr, &form);
  if (Failed(status)) return status;
  return health;
}

Status Repair(efi::DriverHealthProtocol& driver, efi::Handle device) {
  const Result<efi::HealthStatus> before = HealthOf(driver, device);
  if (!before) return before.status();
  // A repair may open the driver's form.
  if (!LocateProtocol<efi::FormBrowser2Protocol>()) return Status::NotFound;
  if (*before == efi::HealthStatus::RepairRequired && Failed(driver.Repair(&driver, device, nullptr, nullptr))) {
    return Status::Unsupported;
  }
  const Result<efi::HealthStatus> after = HealthOf(driver, device);
  return after && *after == efi::HealthStatus::Healthy ? Status::Success : Status::Unsupported;
}

}  // namespace

bool IsHandleManagedBy(efi::Handle handle, efi::Handle target) {
  // The handle database may hold cycles, so each handle is looked at once.
  std::vector<efi::Handle> reached = {handle};
  for (size_t next = 0; next < reached.size(); ++next) {
    for (const efi::OpenProtocolEntry& opener : OpenersOf(reached[next])) {
      if (!(opener.attributes & (efi::kOpenByDriver | efi::kOpenByChildController))) continue;
      if (opener.agent == target || opener.controller == target) return true;
      if (!Contains(reached, opener.agent)) reached.push_back(opener.agent);
    }
  }
  return false;
}

Status DriverHealthRepairBootDevice(const DevicePath& path) {
  const auto device = path.Locate(efi::DevicePathProtocol::kGuid);
  if (!device) return Status::NotFound;
  Status status = Status::Unsupported;
  for (const efi::Handle handle : LocateHandles<efi::DriverHealthProtocol>()) {
    auto* const driver = HandleProtocol<efi::DriverHealthProtocol>(handle);
    if (!driver || !(IsHandleManagedBy(device->handle, handle) || IsHandleManagedBy(handle, device->handle))) continue;
    status = Repair(*driver, device->handle);
    if (Succeeded(status)) break;
  }
  return status;
}

}  // namespace ovi
