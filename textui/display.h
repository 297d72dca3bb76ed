// The graphics display that the text console and the boot logo share.
#pragma once

#include <cstddef>
#include <optional>

#include "image/blt_image.h"
#include "platform/uefi/console_control.h"
#include "platform/uefi/graphics_output.h"

namespace ovi {

struct PixelSize {
  size_t width = 0;
  size_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  size_t x = 0;
  size_t y = 0;
  size_t width = 0;
  size_t height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Somebody's pixels, `stride` of them from one row to the next.
struct PixelView {
  const uint32_t* pixels = nullptr;
  PixelSize size;
  size_t stride = 0;
};

inline PixelSize SizeOf(const BltImage& image) { return {image.width(), image.height()}; }
inline PixelView ViewOf(const BltImage& image) { return {image.pixels().data(), SizeOf(image), image.width()}; }

// Looks for Graphics Output again. There is none until a real display, one with a device path, has it.
efi::GraphicsOutputProtocol* GopLocate();
// What the last look found; it may be null.
efi::GraphicsOutputProtocol*& Gop();
// The first handle of a real display; null when there is none.
efi::Handle FirstDisplayHandle();

// 0 by 0 without a display.
PixelSize GopGetResolution();
// The resolution of each mode by its number; nothing for a mode that cannot be queried.
std::optional<PixelSize> GopQueryMode(uint32_t mode);
uint32_t GopModeCount();
void GopSetMode(uint32_t mode);
void GopSetNearestMode(PixelSize wanted);

void GopClearScreen();
void GopFill(const PixelRect& area, efi::BltPixel color);
void GopWritePixels(PixelView image, size_t x, size_t y);
std::optional<BltImage> GopReadScreen(const PixelRect& area);
std::optional<BltImage> GopReadScreen();
// Draws the pixels in the top left corner.
void GopWriteScreen(const BltImage& screen);

// A platform without Console Control is always in text mode.
efi::ScreenMode ConsoleScreenMode();
void SetConsoleScreenMode(efi::ScreenMode mode);

}  // namespace ovi
