/*
 * Replaces QueryMode and SetMode of the graphics adapters, so that a mode 1024 pixels wide leads
 * to the one that was active at the time. Both look up the saved interface by its pointer,
 * translate the mode number through RealMode and call the original function.
 */
#include "board/launcher/display_modes.h"

#include <algorithm>

#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/graphics_output.h"

namespace ovi::board {
namespace {

using Graphics = efi::GraphicsOutputProtocol;

constexpr uint32_t kSetupWidth = 1024;

struct Adapter {
  Graphics* interface;
  Graphics original;
  uint32_t native_mode;
};
std::vector<Adapter> adapters;

const Adapter& AdapterOf(Graphics* self) {
  return *std::find_if(adapters.begin(), adapters.end(),
                       [self](const Adapter& entry) { return entry.interface == self; });
}

uint32_t RealMode(Graphics* self, uint32_t mode) {
  size_t size = 0;
  efi::GraphicsModeInfo* info = nullptr;
  // A number that the adapter rejects goes on unchanged, and the original function reports the
  // error.
  if (Failed(AdapterOf(self).original.QueryMode(self, mode, &size, &info))) return mode;
  // QueryMode leaves the allocated description to its caller, so it is freed here on return.
  const PoolPtr<efi::GraphicsModeInfo> owner(info);
  return info->width == kSetupWidth ? AdapterOf(self).native_mode : mode;
}

}  // namespace

void OfferOnlyTheMonitorsWideMode() {
  for (efi::Handle handle : LocateHandles<Graphics>()) {
    Graphics* graphics = HandleProtocol<Graphics>(handle);
    adapters.push_back({graphics, *graphics, graphics->mode->mode});
    graphics->QueryMode = [](Graphics* self, uint32_t mode, size_t* size, efi::GraphicsModeInfo** info) {
      return AdapterOf(self).original.QueryMode(self, RealMode(self, mode), size, info);
    };
    graphics->SetMode = [](Graphics* self, uint32_t mode) {
      return AdapterOf(self).original.SetMode(self, RealMode(self, mode));
    };
  }
}

}  // namespace ovi::board
