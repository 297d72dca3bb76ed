#pragma once

#include "base/device_path.h"

namespace ovi {

// Has the device's driver repair it, if it needs that. Success when the device is healthy afterwards.
Status DriverHealthRepairBootDevice(const DevicePath& path);

// Whether `target` is a driver of the handle or a child of it, or is so of one of those drivers in turn.
bool IsHandleManagedBy(efi::Handle handle, efi::Handle target);

}  // namespace ovi
