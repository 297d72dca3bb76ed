#include "gui/controls/console_window.h"

#include <algorithm>

#include "gui/framework/gui_app.h"
#include "gui/kit/canvas.h"

namespace ovi {
namespace {

constexpr kit::Color kFrameColor = 0xFFF08040;
constexpr kit::Color kBlankColor = 0xFFEFEFEF;
constexpr int kBorder = 2;
constexpr int kPictureHeightPerTitle = 5;

class BitmapControl final : public Control {
 public:
  BitmapControl(View& view, const kit::Bitmap& bitmap) : Control(view), bitmap_(bitmap) {}

  void Paint(PaintTarget& target) override { target.GetCanvas().DrawBitmap(bitmap_, {}); }

 private:
  const kit::Bitmap& bitmap_;
};

// Where the window is too large, its top left corner is what stays in sight.
int Inside(int start, int length, int screen_length) { return std::max(std::min(start, screen_length - length), 0); }

}  // namespace

ConsoleWindow::ConsoleWindow(View& view, std::function<void(Position)> on_moved)
    : StyledControl(view),
      on_moved_(std::move(on_moved)),
      picture_(GetInnerView().Add<BitmapControl>(image_).GetView()) {
  SetHorizontalMargin(0);
  SetVerticalMargin(0);
  SetDragMode(DragMode::Move);
  view.SetDrawHighlight(false);
  view.SetDrawFocusFrame(false);
  view.SetBackgroundColor(kFrameColor);
  view.SetAcceptsPointer(true);
  view.SetVisible(false);
  picture_.SetBackgroundColor(kBlankColor);
}

void ConsoleWindow::Refresh(const kit::IntRect& area) {
  const int title_height = area.height() / kPictureHeightPerTitle;
  // The owner of the picture hears of a drag only when it ends.
  if (!IsDragging()) GetView().SetPosition({area.left - kBorder, area.top - title_height});
  if (image_.bounds() == kit::IntRect::FromSize(area.width(), area.height())) return;

  GetView().SetSize(area.width() + 2 * kBorder, area.height() + title_height + kBorder);
  picture_.SetPosition({kBorder, title_height});
  picture_.SetSize(area.width(), area.height());
  image_ = kit::Bitmap(area.width(), area.height());
  image_.Erase(kit::kBlack);
  image_.set_opaque(true);
  OnImageChanged();
}

void ConsoleWindow::OnLeftUp(const PointerInfo& pointer) {
  StyledControl::OnLeftUp(pointer);
  View& view = GetView();
  view.SetPosition({Inside(view.GetX(), view.GetWidth(), GetApp().GetScreenWidth()),
                    Inside(view.GetY(), view.GetHeight(), GetApp().GetScreenHeight())});
  on_moved_({picture_.GetAbsX(), picture_.GetAbsY()});
}

}  // namespace ovi
