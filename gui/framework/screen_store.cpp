#include "gui/framework/screen_store.h"

#include "platform/uefi/graphics_output.h"

namespace ovi {
namespace {

// The same rectangle of the display and of a screen-sized bitmap, in either direction.
Status Copy(efi::GraphicsOutputProtocol& display, efi::BltOperation direction, const kit::Bitmap& bitmap,
            const kit::IntRect& rect) {
  if (bitmap.empty()) return Status::OutOfResources;
  // Blt has one buffer argument for both directions.
  auto* pixels = reinterpret_cast<efi::BltPixel*>(const_cast<kit::Pixel*>(bitmap.Row(0)));
  const auto x = static_cast<size_t>(rect.left);
  const auto y = static_cast<size_t>(rect.top);
  return display.Blt(&display, pixels, direction, x, y, x, y, static_cast<size_t>(rect.width()),
                     static_cast<size_t>(rect.height()), static_cast<size_t>(bitmap.width()) * sizeof(efi::BltPixel));
}

}  // namespace

ScreenStore::ScreenStore(efi::GraphicsOutputProtocol& display)
    : display_(display),
      width_(static_cast<int>(display.mode->info->width)),
      height_(static_cast<int>(display.mode->info->height)) {}

void ScreenStore::Save() {
  if (saved_.empty()) saved_ = kit::Bitmap(width_, height_);
  if (Failed(Copy(display_, efi::BltOperation::VideoToBuffer, saved_, saved_.bounds()))) saved_ = {};
}

// A display that refuses a copy shows the old pixels, and the next frame is drawn over them.
void ScreenStore::Restore() { (void)Copy(display_, efi::BltOperation::BufferToVideo, saved_, saved_.bounds()); }

void ScreenStore::FlushRects(std::span<const kit::IntRect> rects, const kit::Bitmap& frame) {
  // As in Restore: a refused copy leaves old pixels for the next frame to replace.
  for (const kit::IntRect& rect : rects) (void)Copy(display_, efi::BltOperation::BufferToVideo, frame, rect);
}

}  // namespace ovi
