// The board's built-in shell, which is the one that the firmware underneath carries.
#include "base/device_path.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/firmware_volume.h"

using namespace ovi;

extern "C" Status ImageMain(efi::Handle image, efi::SystemTable*) {
  constexpr Guid kFirmwareShellFile = MakeGuid("7C04A583-9E3E-4F1C-AD65-E05268D0B4D1");
  for (const efi::Handle volume : LocateHandles<efi::FirmwareVolumeProtocol>()) {
    const std::optional<DevicePath> volume_path = DevicePath::OfHandle(volume);
    if (!volume_path) continue;
    const DevicePath path = volume_path->With(efi::path::kFirmwareFile, BytesOf(kFirmwareShellFile));
    efi::Handle shell = nullptr;
    if (Failed(BootServices().LoadImage(false, image, path.get(), nullptr, 0, &shell))) continue;
    return BootServices().StartImage(shell, nullptr, nullptr);
  }
  return Status::NotFound;
}
