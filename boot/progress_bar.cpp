#include "boot/progress_bar.h"

#include <algorithm>
#include <optional>

#include "boot/graphics.h"

namespace ovi {
namespace {

constexpr efi::BltPixel kTrackColor = {0, 0, 0, 0};
constexpr efi::BltPixel kBarColor = {0xC0, 0xC0, 0xC0, 0};
constexpr size_t kBorderPixels = 2;

struct ProgressBar {
  PixelRect area;
  size_t step = 0;
  size_t progress = 0;
  bool shown = false;

  void Draw() const {
    const auto [x, y, width, height] = area;
    const size_t side = std::min(kBorderPixels, width);
    const size_t edge = std::min(kBorderPixels, height);
    GopFillRect(area, kTrackColor);
    GopFillRect({x, y, progress, height}, kBarColor);
    GopFillRect({x, y, width, edge}, kBarColor);
    GopFillRect({x, y + height - edge, width, edge}, kBarColor);
    GopFillRect({x, y, side, height}, kBarColor);
    GopFillRect({x + width - side, y, side, height}, kBarColor);
  }
};

std::optional<ProgressBar> bar;

}  // namespace

Status PostInitProgressBar(size_t x, size_t y, size_t width, size_t height, size_t maximum) {
  if (maximum == 0) return Status::InvalidParameter;
  const size_t step = width / maximum;
  bar = ProgressBar{.area = {x, y, step * maximum, height}, .step = step};
  return Status::Success;
}

Status PostDrawProgressBarStep() {
  if (!bar) return Status::Unsupported;
  bar->progress += bar->step;
  if (bar->shown && bar->progress <= bar->area.width) bar->Draw();
  return Status::Success;
}

bool ShowProgressBarWithLogo() {
  if (bar) bar->shown = true;
  return bar.has_value();
}

}  // namespace ovi
