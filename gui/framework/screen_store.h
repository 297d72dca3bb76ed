#pragma once

#include <span>

#include "gui/kit/bitmap.h"

namespace ovi {

namespace efi {
struct GraphicsOutputProtocol;
}

// The display, in the mode that it had when the store was made.
class ScreenStore {
 public:
  explicit ScreenStore(efi::GraphicsOutputProtocol& display);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

  // Copies the whole display out and back, around work that draws on it by itself. When memory runs out nothing is
  // saved, and nothing restored.
  void Save();
  void Restore();

  // Copies the same rectangles of a screen-sized bitmap to the display.
  void FlushRects(std::span<const kit::IntRect> rects, const kit::Bitmap& frame);

 private:
  efi::GraphicsOutputProtocol& display_;
  const int width_;
  const int height_;
  kit::Bitmap saved_;
};

}  // namespace ovi
