#include "gui/controls/responsive_control.h"

namespace ovi {
namespace {

// The values that go with the two hover events.
constexpr uint64_t kEntered = 0;
constexpr uint64_t kLeft = 1;

}  // namespace

void ResponsiveControl::OnPointerEnter(const PointerInfo& pointer) {
  if (OnPointerEnterAndRedraw(pointer)) OnHoverChanged(true, pointer);
}

void ResponsiveControl::OnPointerLeave(const PointerInfo& pointer) {
  if (OnPointerLeaveAndRedraw(pointer)) OnHoverChanged(false, pointer);
}

void ResponsiveControl::PassHoverToParent(bool entered, const PointerInfo& pointer) {
  if (entered) {
    Control::OnPointerEnter(pointer);
  } else {
    Control::OnPointerLeave(pointer);
  }
}

void ResponsiveControl::ReportHover(bool entered) {
  NotifyIfFocusable(entered ? ItemEvent::PointerEntered : ItemEvent::PointerLeft, entered ? kEntered : kLeft);
}

void ResponsiveControl::ShowBackgroundColor(Look look) {
  const kit::Color color = GetStyle().background_color[look];
  if (color != 0 || look == Look::Normal) GetView().SetBackgroundColor(color);
}

}  // namespace ovi
