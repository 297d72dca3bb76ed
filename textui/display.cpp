#include "textui/display.h"

#include <algorithm>

#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/device_path.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

size_t Distance(size_t a, size_t b) { return std::max(a, b) - std::min(a, b); }

// Blt has one buffer argument for both directions.
efi::BltPixel* AsBltBuffer(const uint32_t* pixels) {
  return reinterpret_cast<efi::BltPixel*>(const_cast<uint32_t*>(pixels));
}

}  // namespace

efi::GraphicsOutputProtocol*& Gop() {
  static efi::GraphicsOutputProtocol* graphics = nullptr;
  return graphics;
}

efi::Handle FirstDisplayHandle() {
  for (const efi::Handle handle : LocateHandles<efi::GraphicsOutputProtocol>()) {
    if (HasProtocol(handle, efi::DevicePathProtocol::kGuid)) return handle;
  }
  return nullptr;
}

// The instance may well be the console splitter's, which draws on every display.
efi::GraphicsOutputProtocol* GopLocate() {
  return Gop() = FirstDisplayHandle() ? LocateProtocol<efi::GraphicsOutputProtocol>() : nullptr;
}

PixelSize GopGetResolution() {
  if (!Gop() || !Gop()->mode || !Gop()->mode->info) return {};
  return {Gop()->mode->info->width, Gop()->mode->info->height};
}

uint32_t GopModeCount() { return Gop() && Gop()->mode ? Gop()->mode->max_mode : 0; }

std::optional<PixelSize> GopQueryMode(uint32_t mode) {
  size_t size = 0;
  efi::GraphicsModeInfo* info = nullptr;
  if (!Gop() || Failed(Gop()->QueryMode(Gop(), mode, &size, &info))) return std::nullopt;
  const PoolPtr<efi::GraphicsModeInfo> owner(info);
  return PixelSize{info->width, info->height};
}

void GopSetMode(uint32_t mode) {
  // A refused mode keeps the current one, and the protocol's mode record says which that is.
  (void)Gop()->SetMode(Gop(), mode);
  TextForgetConsole();
}

void GopSetNearestMode(PixelSize wanted) {
  std::optional<uint32_t> nearest;
  size_t least = SIZE_MAX;
  for (uint32_t mode = 0; mode < GopModeCount(); ++mode) {
    const auto size = GopQueryMode(mode);
    if (!size) continue;
    const size_t distance = Distance(size->width, wanted.width) + Distance(size->height, wanted.height);
    if (distance > least) continue;
    least = distance;
    nearest = mode;
  }
  if (nearest) GopSetMode(*nearest);
}

void GopFill(const PixelRect& area, efi::BltPixel color) {
  // A display that refuses a fill shows the old pixels, and nothing else depends on them.
  if (Gop())
    (void)Gop()->Blt(Gop(), &color, efi::BltOperation::VideoFill, 0, 0, area.x, area.y, area.width, area.height, 0);
}

void GopClearScreen() {
  if (!Gop()) return;
  const PixelSize size = GopGetResolution();
  GopFill({0, 0, size.width, size.height}, {});
  TextForgetConsole();
}

std::optional<BltImage> GopReadScreen(const PixelRect& area) {
  if (!Gop()) return std::nullopt;
  Result<BltImage> image = BltImage::Allocate(area.width, area.height);
  if (!image) return std::nullopt;
  const Status status = Gop()->Blt(Gop(), AsBltBuffer(image->pixels().data()), efi::BltOperation::VideoToBuffer, area.x,
                                   area.y, 0, 0, area.width, area.height, 0);
  if (Failed(status)) return std::nullopt;
  return std::move(*image);
}

std::optional<BltImage> GopReadScreen() {
  const PixelSize size = GopGetResolution();
  return GopReadScreen({0, 0, size.width, size.height});
}

void GopWritePixels(PixelView image, size_t x, size_t y) {
  if (!Gop()) return;
  // As with a fill: a refused copy leaves the old pixels.
  (void)Gop()->Blt(Gop(), AsBltBuffer(image.pixels), efi::BltOperation::BufferToVideo, 0, 0, x, y, image.size.width,
                   image.size.height, image.stride * sizeof(efi::BltPixel));
}

void GopWriteScreen(const BltImage& screen) { GopWritePixels(ViewOf(screen), 0, 0); }

efi::ScreenMode ConsoleScreenMode() {
  efi::ScreenMode mode = efi::ScreenMode::Text;
  efi::Boolean graphics_exists = false;
  efi::Boolean input_locked = false;
  if (auto* control = LocateProtocol<efi::ConsoleControlProtocol>()) {
    // A console that cannot say is taken to be in text mode.
    (void)control->GetMode(control, &mode, &graphics_exists, &input_locked);
  }
  return mode;
}

void SetConsoleScreenMode(efi::ScreenMode mode) {
  // Consoles without a graphics mode refuse it, and stay in text mode, as they must.
  if (auto* control = LocateProtocol<efi::ConsoleControlProtocol>()) (void)control->SetMode(control, mode);
}

}  // namespace ovi
