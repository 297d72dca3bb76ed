#include "gui/framework/styled_control.h"

#include "gui/framework/drag_trackers.h"
#include "gui/kit/canvas.h"

namespace ovi {
namespace {

constexpr int kDefaultMargin = 30;
// The shadow has faded this far inside the view's edge.
constexpr int kShadowClearance = 2;
constexpr float kOutlineWidth = 1;

std::unique_ptr<DragTracker> MakeDragTracker(DragMode mode, View& view) {
  switch (mode) {
    case DragMode::Move:
      return std::make_unique<MoveTracker>(view, DragAxes::Both);
    case DragMode::Resize:
      return std::make_unique<ResizeTracker>(view, DragAxes::Both);
    case DragMode::Scroll:
      return std::make_unique<KineticScroller>(view, DragAxes::Both);
    case DragMode::None:
      break;
  }
  return nullptr;
}

}  // namespace

StyledControl::StyledControl(View& view) : Control(view), inner_view_(view.CreateChild()) {
  view.SetPaintsContent(true);
  inner_view_.SetWindowRoot(true);
  SetMargins({kDefaultMargin, kDefaultMargin});
}

StyledControl::~StyledControl() = default;

// A page may give the margins after the size, which the inner view has then followed already.
void StyledControl::SetHorizontalMargin(int margin) {
  if (margin == margin_.x) return;
  const int width = GetView().GetWidth();
  SetMargins({margin, margin_.y});
  if (width != 0) GetView().SetWidth(width);
}

void StyledControl::SetVerticalMargin(int margin) {
  if (margin == margin_.y) return;
  const int height = GetView().GetHeight();
  SetMargins({margin_.x, margin});
  if (height != 0) GetView().SetHeight(height);
}

void StyledControl::SetMargins(Position margin) {
  margin_ = margin;
  GetView().SetAutoSizeExtra(margin);
  inner_view_.SetPosition(margin);
}

void StyledControl::OnWidthChanged() { inner_view_.SetWidth(GetView().GetWidth() - 2 * margin_.x); }

void StyledControl::OnHeightChanged() { inner_view_.SetHeight(GetView().GetHeight() - 2 * margin_.y); }

void StyledControl::SetFrame(const Frame& frame) {
  if (std::exchange(frame_, frame) != frame) GetView().Invalidate();
}

void StyledControl::SetFrameColors(kit::Color outline, kit::Color fill) {
  Frame frame = frame_;
  frame.outline = outline;
  frame.fill = fill;
  SetFrame(frame);
}

void StyledControl::Paint(PaintTarget& target) {
  const View& view = GetView();
  const kit::Rect rect =
      kit::ToRect(kit::IntRect::FromSize(view.GetWidth(), view.GetHeight()).Inset(frame_.inset, frame_.inset));
  const auto draw = [&](bool wanted, const kit::Rect& shape, kit::Paint paint) {
    if (!wanted || kit::AlphaOf(paint.color) == 0) return;
    paint.anti_alias = true;
    target.GetCanvas().DrawRoundRect(shape, static_cast<float>(frame_.corner_radius), paint);
  };
  draw(view.GetDrawShadow(), rect,
       {.color = frame_.shadow, .blur = {static_cast<float>(frame_.inset - kShadowClearance)}});
  draw(view.GetDrawHighlight(), rect, {.color = frame_.fill});
  // On whole pixels, so that it is crisp.
  draw(view.GetDrawFocusFrame(), rect.Inset(kOutlineWidth / 2, kOutlineWidth / 2),
       {.color = frame_.outline, .style = kit::PaintStyle::Stroke, .stroke_width = kOutlineWidth});
}

void StyledControl::SetDragMode(DragMode mode) {
  drag_mode_ = mode;
  drag_tracker_ = MakeDragTracker(mode, GetView());
}

bool StyledControl::IsDragging() const { return drag_tracker_ && drag_tracker_->IsTracking(); }

void StyledControl::OnLeftDown(const PointerInfo& pointer) {
  if (!drag_tracker_) return Control::OnLeftDown(pointer);
  if (drag_mode_ == DragMode::Move) GetView().Raise();
  drag_tracker_->OnPointerDown();
}

// The container of a movable control hears of the release: that is the drop.
void StyledControl::OnLeftUp(const PointerInfo& pointer) {
  if (drag_tracker_) drag_tracker_->OnPointerUp();
  if (drag_mode_ == DragMode::None || drag_mode_ == DragMode::Move) Control::OnLeftUp(pointer);
}

}  // namespace ovi
