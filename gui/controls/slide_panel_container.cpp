#include "gui/controls/slide_panel_container.h"

#include "gui/controls/container_focus.h"
#include "gui/controls/list_adaptor.h"
#include "gui/framework/gui_app.h"

namespace ovi {
namespace {

constexpr uint32_t kSlideDurationMs = 700;
// The side of the square in the top right corner that opens the panel.
constexpr int kHotCornerSize = 20;

}  // namespace

SlidePanelContainer::SlidePanelContainer(View& view)
    : ItemControl(view),
      content_(GetInnerView().CreateChild()),
      adaptor_(content_.SetLayout<ListAdaptor>(Orientation::Horizontal)),
      slide_(GetApp().GetAnimationManager(), {.duration_ms = kSlideDurationMs,
                                              .curve = EaseInCubic,
                                              .on_step = [this](double progress) { OnSlideStep(progress); },
                                              .on_end = [this] { OnSlideEnd(); }}) {
  content_.SetVisible(false);
}

void SlidePanelContainer::OnPropertiesApplied() {
  const ChildPlacement& placement = GetStyle().placement;
  adaptor_.SetOrientation(placement.orientation);
  adaptor_.SetLeadingGap(GetApp().Scale(placement.leading_gap, placement.orientation));
  adaptor_.SetSpacing(GetApp().Scale(placement.spacing, placement.orientation));
  content_.ShowImage(GetStyle().image[Look::Normal]);
  content_.Relayout();
}

void SlidePanelContainer::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  content_.SetWidth(GetInnerView().GetWidth());
}

void SlidePanelContainer::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  content_.SetHeight(GetInnerView().GetHeight());
}

void SlidePanelContainer::OnPointerEnter(const PointerInfo& pointer) {
  if (slide_.IsRunning() || opened_) return;
  if (pointer.x >= GetView().GetWidth() - kHotCornerSize && pointer.y <= kHotCornerSize) Slide(true);
}

void SlidePanelContainer::OnPointerLeave(const PointerInfo&) {
  if (!slide_.IsRunning() && opened_ && GetApp().GetPointerPosition().x < GetView().GetAbsX()) Slide(false);
}

void SlidePanelContainer::Slide(bool open) {
  if (!home_x_) home_x_ = GetView().GetX();
  opened_ = open;
  slide_.Start();
  for (const Ref<View>& item : content_.GetChildren()) GetApp().AddFocusable(*item, open);
  FocusGroup& group = GetApp().GetFocusGroup();
  if (const View* focused = group.GetFocusedView(); !open && focused && focused->IsDescendantOf(content_)) {
    group.DropFocus(*focused);
  }
}

void SlidePanelContainer::OnSlideStep(double progress) {
  const int away = *home_x_ + GetView().GetWidth();
  GetView().SetX(opened_ ? Interpolate(away, *home_x_, progress) : Interpolate(*home_x_, away, progress));
  content_.SetVisible(true);
}

// A closed panel hides only its content: its own view must still feel the pointer in its corner.
void SlidePanelContainer::OnSlideEnd() {
  content_.SetVisible(opened_);
  GetView().SetX(*home_x_);
}

bool SlidePanelContainer::HandleCommand(BrowserAction action) {
  if (action != BrowserAction::Up && action != BrowserAction::Down) return false;
  return MoveFocus(GetView(), DirectionOf(action), false);
}

void SlidePanelContainer::OnCommand(ContainerEvent event) {
  if (event == ContainerEvent::Focus) return RecordFocus(GetView());
  if (event != ContainerEvent::NavUp && event != ContainerEvent::NavDown) return PassUp(event);
  MoveFocus(GetView(), DirectionOf(event), false);
}

}  // namespace ovi
