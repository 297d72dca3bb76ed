#include "gui/controls/picture_area.h"

#include "gui/framework/gui_app.h"
#include "gui/framework/view.h"

namespace ovi {
namespace {

constexpr int kWidestIcon = 72;

bool IsAboutSquare(int width, int height) { return width <= height + height / 4; }

}  // namespace

kit::IntRect PictureArea(const View& view, HorizontalAlignment alignment) {
  const GuiApp& app = view.GetApp();
  const int width = view.GetWidth();
  const int height = view.GetHeight();
  const int true_width = width * app.ScaleY(GuiApp::kReferenceWidth) / app.GetScreenWidth();
  const bool keeps_shape = width <= app.ScaleX(kWidestIcon) || IsAboutSquare(true_width, height);
  if (!keeps_shape || true_width <= 0 || true_width >= width) return kit::IntRect::FromSize(width, height);
  const int room = width - true_width;
  const int left = alignment == HorizontalAlignment::Left    ? 0
                   : alignment == HorizontalAlignment::Right ? room
                                                             : room / 2;
  return kit::IntRect::FromXYWH(left, 0, true_width, height);
}

}  // namespace ovi
