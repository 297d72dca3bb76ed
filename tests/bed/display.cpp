#include "tests/bed/display.h"

#include <algorithm>
#include <cstring>

#include "platform/protocols.h"
#include "platform/uefi/graphics_output.h"
#include "tests/bed/internal.h"

namespace ovi::bed {
namespace {

// Drawing takes time, as it does on a machine, so that an animation has tens of frames and not hundreds.
constexpr uint64_t kPixelsPerMicrosecond = 25;
constexpr uint32_t kColorBits = 0x00FFFFFF;

struct Display {
  std::vector<Resolution> modes;
  efi::GraphicsModeInfo info{};
  efi::GraphicsMode mode{.info = &info, .info_size = sizeof(info)};
  Picture screen;
  uint64_t pixels_flushed = 0;
  size_t mode_sets = 0;
};

Display& TheDisplay() { return Lasting<Display>(); }

efi::GraphicsModeInfo Describe(Resolution size) {
  return {.width = size.width,
          .height = size.height,
          .pixel_format = efi::PixelFormat::BltOnly,
          .pixels_per_scan_line = size.width};
}

Status QueryMode(efi::GraphicsOutputProtocol*, uint32_t mode, size_t* size, efi::GraphicsModeInfo** info) {
  if (mode >= TheDisplay().modes.size()) return Status::InvalidParameter;
  *size = sizeof(**info);
  *info = static_cast<efi::GraphicsModeInfo*>(PoolCopy(BytesOf(Describe(TheDisplay().modes[mode]))));
  return Status::Success;
}

Status SetMode(efi::GraphicsOutputProtocol*, uint32_t mode) {
  Display& display = TheDisplay();
  if (mode >= display.modes.size()) return Status::Unsupported;
  const auto [width, height] = display.modes[mode];
  ++display.mode_sets;
  display.mode.mode = mode;
  display.info = Describe(display.modes[mode]);
  display.screen = {static_cast<int>(width), static_cast<int>(height), std::vector<uint32_t>(size_t{width} * height)};
  return Status::Success;
}

Status Blt(efi::GraphicsOutputProtocol*, efi::BltPixel* buffer, efi::BltOperation operation, size_t source_x,
           size_t source_y, size_t destination_x, size_t destination_y, size_t width, size_t height, size_t row_bytes) {
  using enum efi::BltOperation;
  Display& display = TheDisplay();
  const auto on_screen = [&](size_t x, size_t y) {
    return x < display.info.width && width <= display.info.width - x && y < display.info.height &&
           height <= display.info.height - y;
  };
  if (width == 0 || height == 0 || (operation != VideoToBuffer && !on_screen(destination_x, destination_y)) ||
      ((operation == VideoToBuffer || operation == VideoToVideo) && !on_screen(source_x, source_y))) {
    return Status::InvalidParameter;
  }
  if (const Status fault = Injected(Call::Blt); Failed(fault)) return fault;

  const size_t size = width * sizeof(efi::BltPixel);
  const auto video = [&](size_t x, size_t y) { return &display.screen.pixels[y * display.info.width + x]; };
  const auto memory = [&](size_t x, size_t y) {
    return reinterpret_cast<uint8_t*>(buffer + x) + y * (row_bytes ? row_bytes : size);
  };
  for (size_t step = 0; step < height; ++step) {
    const size_t row = destination_y > source_y ? height - 1 - step : step;
    if (operation == VideoToBuffer) {
      std::memcpy(memory(destination_x, destination_y + row), video(source_x, source_y + row), size);
      continue;
    }
    uint32_t* to = video(destination_x, destination_y + row);
    if (operation == VideoFill) std::fill_n(to, width, buffer->red << 16 | buffer->green << 8 | buffer->blue);
    if (operation == BufferToVideo) std::memcpy(to, memory(source_x, source_y + row), size);
    if (operation == VideoToVideo) std::memmove(to, video(source_x, source_y + row), size);
    std::transform(to, to + width, to, [](uint32_t pixel) { return pixel & kColorBits; });
    display.pixels_flushed += width;
  }
  SpendTime(width * height / kPixelsPerMicrosecond);
  return Status::Success;
}

efi::GraphicsOutputProtocol graphics = {QueryMode, SetMode, Blt};

}  // namespace

void InstallDisplay(efi::Handle console) {
  SetDisplayModes({{1024, 768}, {640, 480}, {800, 600}, {1280, 1024}, {1920, 1080}});
  graphics.mode = &TheDisplay().mode;
  (void)InstallProtocol(console, graphics);
}

void SetDisplayModes(std::vector<Resolution> modes) {
  TheDisplay().mode.max_mode = static_cast<uint32_t>(modes.size());
  TheDisplay().modes = std::move(modes);
  (void)SetMode(&graphics, 0);
}

const Picture& Screen() { return TheDisplay().screen; }
uint64_t PixelsFlushed() { return TheDisplay().pixels_flushed; }
size_t ModeSets() { return TheDisplay().mode_sets; }

}  // namespace ovi::bed
