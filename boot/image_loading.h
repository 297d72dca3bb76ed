// From the device path of a boot option, which may be short or name only a medium, to a loaded image.
#pragma once

#include <optional>

#include "base/device_path.h"

namespace ovi {

// Tries the path, then the same after a repair of its device, then the removable-media loader of its medium.
Result<efi::Handle> LoadBootImage(const DevicePath& path);

// One attempt, which tells the user nothing.
Result<efi::Handle> LoadImageOnce(const DevicePath& path);

// For a path that starts with a partition: the same path from the root of the machine.
std::optional<DevicePath> ExpandHardDriveDevicePath(const DevicePath& short_path);

// For a path that starts with a USB class or serial number: a matching device's file system that holds a loader.
efi::Handle FindUsbBootFileSystem(const DevicePath& short_path);

}  // namespace ovi
