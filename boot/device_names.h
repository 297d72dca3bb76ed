// What the user is told about a drive: its model, its size and the port of the board that it hangs on.
#pragma once

#include <optional>
#include <string>

#include "base/device_path.h"

namespace ovi {

// Adds the model and the port to the descriptions of the boot options that name a partition.
void RenameBootDevicesHook();
std::optional<std::u16string> BuildBootDeviceName(const DevicePath& path, std::u16string_view description);

// The disk that a partition lies on; any other handle stands for itself.
efi::Handle FindWholeDiskHandle(efi::Handle handle);

// Empty when no driver knows it.
std::u16string GetDriveModelName(efi::Handle handle);

// " (953869MB) " for the disk behind the path; nothing without a medium.
std::optional<std::u16string> GetDeviceSizeSuffix(const DevicePath& path);

// The board's SATA ports count from 0, and this one is the M.2 socket.
inline constexpr uint8_t kM2Port = 4;
std::optional<uint8_t> GetSataPortIndex(efi::Handle disk);
// The port to which a channel of the chipset's controller is wired.
std::optional<uint8_t> ChipsetPort(uint32_t channel);

}  // namespace ovi
