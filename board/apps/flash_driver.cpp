// The flash driver that each image carries. Whoever starts it removes its protocol before unloading it.
#include "board/flash_service.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/loaded_image.h"

using namespace ovi;

extern "C" Status ImageMain(efi::Handle image, efi::SystemTable*) {
  HandleProtocol<efi::LoadedImageProtocol>(image)->Unload = [](efi::Handle) { return Status::Success; };
  return board::InstallFlashService();
}
