#include "boot/graphics.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "boot/post_screen.h"
#include "core/hii_strings.h"
#include "image/bmp.h"
#include "image/jpeg.h"
#include "platform/firmware.h"
#include "platform/pool.h"
#include "platform/uefi/hii_font.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

using efi::ImageAlignment;

LogoBounds* logo_bounds = nullptr;
std::optional<PixelSize> logo_resolution;

// A logo takes at most 40 % of the screen each way, and its centre lies 38.2 % down, where the operating system will
// put its own.
constexpr size_t LogoShare(size_t extent) { return extent * 4 / 10; }
constexpr int64_t LogoTop(size_t screen_height, size_t height) {
  return static_cast<int64_t>(screen_height * 382 / 1000) - static_cast<int64_t>(height / 2);
}

struct Corner {
  int64_t left;
  int64_t top;
};

Corner Align(PixelSize image, ImagePlacement placement, PixelSize screen) {
  const int64_t spare_x = static_cast<int64_t>(screen.width - image.width);
  const int64_t spare_y = static_cast<int64_t>(screen.height - image.height);
  const auto [alignment, x, y] = placement;
  switch (alignment) {
    case ImageAlignment::TopCenter:
      return {spare_x / 2, y};
    case ImageAlignment::TopRight:
      return {spare_x - x, y};
    case ImageAlignment::CenterRight:
      return {spare_x - x, spare_y / 2};
    case ImageAlignment::BottomRight:
      return {spare_x - x, spare_y - y};
    case ImageAlignment::BottomCenter:
      return {spare_x / 2, spare_y - y};
    case ImageAlignment::BottomLeft:
      return {x, spare_y - y};
    case ImageAlignment::CenterLeft:
      return {x, spare_y / 2};
    case ImageAlignment::Center: {
      const bool small = image.width <= LogoShare(screen.width) && image.height <= LogoShare(screen.height);
      return {spare_x / 2,
              small && !PostFlags().placement_override ? LogoTop(screen.height, image.height) : spare_y / 2};
    }
    default:
      return {x, y};
  }
}

PixelSize FitLogo(PixelSize image, PixelSize screen) {
  PixelSize fit{LogoShare(screen.width), LogoShare(screen.height)};
  if (image.width * fit.height < image.height * fit.width) {
    fit.width = LogoShare(image.width * screen.height) / image.height;
  } else {
    fit.height = LogoShare(image.height * screen.width) / image.width;
  }
  return {std::max<size_t>(fit.width, 1), std::max<size_t>(fit.height, 1)};
}

void DrawScaledLogo(const BltImage& image, ImagePlacement placement) {
  const PixelSize screen = GopGetResolution();
  const PixelSize fit = FitLogo(SizeOf(image), screen);
  Result<BltImage> scaled = BltImage::Allocate(fit.width, fit.height);
  if (scaled) ScaleImageBilinear(ViewOf(image), *scaled);
  const BltImage& shown = scaled ? *scaled : image;
  if (placement.alignment == ImageAlignment::TopCenter) placement.y = LogoTop(screen.height, shown.height());
  GopBltAligned(ViewOf(shown), placement);
}

bool FitsScreen(PixelSize image) {
  const PixelSize screen = GopGetResolution();
  return image.width <= screen.width && image.height <= screen.height;
}

constexpr unsigned kFractionBits = 8;
constexpr int32_t kFractionMask = (1 << kFractionBits) - 1;

constexpr int32_t Blend(int32_t from, int32_t to, int32_t fraction) {
  return (from << kFractionBits) + fraction * (to - from);
}

}  // namespace

bool& ScaleToScreen() {
  static bool scale = true;
  return scale;
}

LogoBounds::LogoBounds() : outer_(std::exchange(logo_bounds, this)) {}
LogoBounds::~LogoBounds() { logo_bounds = outer_; }

void LogoBounds::Merge(const PixelRect& image) {
  const PixelRect so_far = bounds_.value_or(image);
  const size_t left = std::min(so_far.x, image.x);
  const size_t top = std::min(so_far.y, image.y);
  bounds_ = {left, top, std::max(so_far.x + so_far.width, image.x + image.width) - left,
             std::max(so_far.y + so_far.height, image.y + image.height) - top};
}

std::optional<PixelSize> LogoResolution() { return logo_resolution; }

void RememberLogoResolution() {
  if (Gop()) logo_resolution = GopGetResolution();
}

void GopBltAligned(PixelView image, ImagePlacement placement) {
  const PixelSize screen = GopGetResolution();
  const auto [left, top] = Align(image.size, placement, screen);
  const int64_t right = std::min<int64_t>(left + image.size.width, screen.width);
  const int64_t bottom = std::min<int64_t>(top + image.size.height, screen.height);
  const int64_t x = std::max<int64_t>(left, 0);
  const int64_t y = std::max<int64_t>(top, 0);
  if (x >= right || y >= bottom) return;

  image.pixels += (y - top) * image.stride + (x - left);
  image.size = {static_cast<size_t>(right - x), static_cast<size_t>(bottom - y)};
  GopWritePixels(image, x, y);
  if (logo_bounds)
    logo_bounds->Merge({static_cast<size_t>(x), static_cast<size_t>(y), image.size.width, image.size.height});
}

Result<PixelSize> GopDrawImage(ByteSpan file, ImagePlacement placement, ModeChange mode_change) {
  if (!GopLocate()) return Status::Unsupported;
  const Result<BltImage> image = IsBmp(file) ? ConvertBmpToBlt(file) : ConvertJpegToBlt(file);
  if (!image) return image.status();

  const PixelSize size = SizeOf(*image);
  if (mode_change == ModeChange::Allowed && !ScaleToScreen() && !FitsScreen(size)) GopSetNearestMode(size);
  RememberLogoResolution();

  if (logo_bounds && ScaleToScreen()) {
    DrawScaledLogo(*image, placement);
  } else if (FitsScreen(size)) {
    GopBltAligned(ViewOf(*image), placement);
  }
  return size;
}

void GopFillRect(const PixelRect& area, efi::BltPixel color) {
  if (LogoScreenShown() && area.width > 0 && area.height > 0) GopFill(area, color);
}

std::optional<BltImage> GopGrabScreen() { return QuietBootActive() && GopLocate() ? GopReadScreen() : std::nullopt; }

void GopRestoreScreen(const std::optional<BltImage>& screen) {
  SetConsoleScreenMode(efi::ScreenMode::Graphics);
  if (screen) {
    if (SizeOf(*screen) != GopGetResolution()) GopSetNearestMode(SizeOf(*screen));
    GopWriteScreen(*screen);
    TextAssumeConsoleBlank();
  }
  if (!SystemTable().con_out || LogoScreenShown()) return;
  PostRemoveLogo();
  PostShowTextScreen();
}

void ScaleImageBilinear(PixelView source, BltImage& destination) {
  const size_t step_x = (source.size.width << kFractionBits) / destination.width();
  const size_t step_y = (source.size.height << kFractionBits) / destination.height();

  for (uint32_t y = 0; y < destination.height(); ++y) {
    const size_t source_y = y * step_y >> kFractionBits;
    const int32_t down = y * step_y & kFractionMask;
    const uint32_t* upper = source.pixels + source_y * source.stride;
    const uint32_t* lower = source_y + 1 < source.size.height ? upper + source.stride : upper;

    size_t position = 0;
    for (uint32_t& pixel : destination.Row(y)) {
      const size_t left = position >> kFractionBits;
      const size_t right = std::min(left + 1, source.size.width - 1);
      const int32_t across = position & kFractionMask;
      const auto channel = [&](unsigned shift) -> uint32_t {
        const auto row = [&](const uint32_t* pixels) {
          return Blend(uint8_t(pixels[left] >> shift), uint8_t(pixels[right] >> shift), across);
        };
        return Blend(row(upper), row(lower), down) >> 2 * kFractionBits;
      };
      pixel = PackBltPixel(channel(16), channel(8), channel(0));
      position += step_x;
    }
  }
}

Result<BltImage> HiiStringToImage(std::u16string_view text, efi::BltPixel foreground, efi::BltPixel background) {
  using efi::FontDisplayInfo;
  const FontDisplayInfo font{
      .foreground = foreground,
      .background = background,
      .mask = FontDisplayInfo::kSystemFont | FontDisplayInfo::kSystemSize | FontDisplayInfo::kSystemStyle};
  efi::ImageOutput* page = nullptr;
  efi::HiiRowInfo* rows = nullptr;
  size_t row_count = 0;
  const Status status = Hii().font->StringToImage(Hii().font, efi::kTextWrap, std::u16string(text).c_str(), &font,
                                                  &page, 0, 0, &rows, &row_count, nullptr);
  if (Failed(status)) return status;
  const PoolPtr<efi::ImageOutput> page_owner(page);
  const PoolPtr<efi::BltPixel> bitmap(page ? page->bitmap : nullptr);
  const PoolPtr<efi::HiiRowInfo> first_row(rows);
  if (!bitmap || !first_row || row_count == 0) return Status::Unsupported;

  // The firmware draws on a whole page of its own choosing.
  Result<BltImage> line = BltImage::Allocate(std::min<size_t>(first_row->line_width, page->width),
                                             std::min<size_t>(first_row->line_height, page->height));
  for (uint32_t y = 0; line && y < line->height(); ++y) {
    std::memcpy(line->Row(y).data(), bitmap.get() + size_t{y} * page->width, line->Row(y).size_bytes());
  }
  return line;
}

}  // namespace ovi
