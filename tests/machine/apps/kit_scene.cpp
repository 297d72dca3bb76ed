// Shows the kit's test scene in the corner of the screen, and stays.
#include "tests/gui/framework/kit_scene.h"

#include "gui/framework/surface.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/uefi/graphics_output.h"

extern "C" ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) {
  using namespace ovi;
  auto* display = LocateProtocol<efi::GraphicsOutputProtocol>();
  if (!display) return Status::NotFound;
  // The surface is exactly as wide as the copied rectangle, so the last argument of Blt can be 0,
  // which means rows without a gap between them.
  Surface surface(kKitSceneWidth, kKitSceneHeight);
  DrawKitScene(surface.canvas());
  (void)display->Blt(display, reinterpret_cast<efi::BltPixel*>(surface.pixels().data()),
                     efi::BltOperation::BufferToVideo, 0, 0, 0, 0, kKitSceneWidth, kKitSceneHeight, 0);
  // Returning would hand the screen back to the firmware, which could draw over the picture.
  hardware::Halt();
}
