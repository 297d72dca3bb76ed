// Drawing on the logo screen.
#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "platform/board/post_services.h"
#include "textui/display.h"

namespace ovi {

struct ImagePlacement {
  efi::ImageAlignment alignment = efi::ImageAlignment::TopLeft;
  int64_t x = 0;
  int64_t y = 0;
};

// Other drivers give their coordinates unsigned, and negative ones in two's complement.
inline ImagePlacement PlacementOf(efi::ImageAlignment alignment, size_t x, size_t y) {
  return {alignment, static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

enum class ModeChange { Forbidden, Allowed };

// While set, the images that make up the logo are scaled to the screen; otherwise the display mode may be changed to
// fit them.
bool& ScaleToScreen();

// While one lives, the images drawn are the logo: their rectangles are merged.
class LogoBounds {
 public:
  LogoBounds();
  LogoBounds(const LogoBounds&) = delete;
  LogoBounds& operator=(const LogoBounds&) = delete;
  ~LogoBounds();

  void Merge(const PixelRect& image);
  // Nothing until an image has been drawn.
  std::optional<PixelRect> bounds() const { return bounds_; }

 private:
  std::optional<PixelRect> bounds_;
  LogoBounds* outer_;
};

// Draws what of the image lies on the screen.
void GopBltAligned(PixelView image, ImagePlacement placement);
// Draws a BMP or JPEG file and gives the image's own size. One that is larger than the screen is left out.
Result<PixelSize> GopDrawImage(ByteSpan file, ImagePlacement placement, ModeChange mode_change);
// Only on the logo screen.
void GopFillRect(const PixelRect& area, efi::BltPixel color);

// The logo screen, for a prompt to put back afterwards; nothing on any other screen.
std::optional<BltImage> GopGrabScreen();
// Brings back the logo screen, or else the text POST screen.
void GopRestoreScreen(const std::optional<BltImage>& screen);

// The resolution in which the last image was drawn, to which a launch goes back.
std::optional<PixelSize> LogoResolution();
void RememberLogoResolution();

// Neither image may be empty.
void ScaleImageBilinear(PixelView source, BltImage& destination);

// The first line of the text in the system font.
Result<BltImage> HiiStringToImage(std::u16string_view text, efi::BltPixel foreground, efi::BltPixel background);

}  // namespace ovi
