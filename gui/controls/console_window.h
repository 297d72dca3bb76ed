#pragma once

#include <functional>

#include "gui/framework/styled_control.h"
#include "gui/kit/bitmap.h"

namespace ovi {

// A picture that someone else draws, in a frame by which the user can drag it about the screen.
class ConsoleWindow final : public StyledControl {
 public:
  // `on_moved` is told where on the screen the picture has come to rest.
  ConsoleWindow(View& view, std::function<void(Position)> on_moved);

  // Moves the frame so that the picture covers that part of the screen. A picture of another size is replaced by a
  // black one.
  void Refresh(const kit::IntRect& area);
  // Empty when memory ran out. Call OnImageChanged after writing to it.
  kit::Bitmap& image() { return image_; }
  void OnImageChanged() { picture_.Invalidate(); }

  void OnLeftUp(const PointerInfo& pointer) override;

 private:
  const std::function<void(Position)> on_moved_;
  kit::Bitmap image_;
  View& picture_;
};

}  // namespace ovi
