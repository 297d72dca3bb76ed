#include "gui/controls/scrolling_list_body.h"

#include <algorithm>

#include "gui/framework/gui_app.h"

namespace ovi {
namespace {

// From the body's right edge to the thumb's left one.
constexpr int kThumbInset = 10;
constexpr int kThumbWidth = 3;
constexpr int kMinimumThumbLength = 10;

}  // namespace

ScrollingListBody::ScrollingListBody(View& view, DragAxes axes)
    : Control(view),
      axes_(axes),
      content_(view.CreateChild()),
      thumb_(view.CreateChild()),
      scroller_(content_, axes),
      size_observer_(content_.AddObserver(ViewChange::Size, [this] { OnContentResized(); })),
      scroll_observer_(content_.AddObserver(ViewChange::Y, [this] { UpdateThumb(); })) {
  view.SetWindowRoot(true);
  view.SetAcceptsPointer(true);
  // A view of its own, so that scrolling paints nothing.
  thumb_.SetBackgroundColor(kit::kWhite);
}

void ScrollingListBody::OnLeftDown(const PointerInfo& pointer) {
  // The press may have climbed here from a row, with that row's coordinates.
  const View& origin = pointer.hit ? *pointer.hit : GetView();
  const int x = origin.GetAbsX() + pointer.x;
  const int y = origin.GetAbsY() + pointer.y;
  scroller_.SetThumbDrag(thumb_.GetBounds().Inset(-kThumbWidth, 0).Contains(x, y));
  scroller_.SetLimits(GetLimits());
  scroller_.OnPointerDown();
}

void ScrollingListBody::OnLeftUp(const PointerInfo& pointer) {
  scroller_.OnPointerUp();
  Control::OnLeftUp(pointer);
}

void ScrollingListBody::OnWidthChanged() { UpdateThumb(); }

void ScrollingListBody::OnHeightChanged() { UpdateThumb(); }

void ScrollingListBody::OnCommand(ContainerEvent event) {
  switch (event) {
    case ContainerEvent::CollapseAll:
    case ContainerEvent::ExpandAll:
    case ContainerEvent::PointerEnter:
    case ContainerEvent::PointerLeave:
    case ContainerEvent::ListClosed:
      return;
    default:
      PassUp(event);
  }
}

DragLimits ScrollingListBody::GetLimits() const {
  return {.x = {GetView().GetWidth() - content_.GetWidth(), 0}, .y = {GetView().GetHeight() - content_.GetHeight(), 0}};
}

// Content that has shrunk must not stay scrolled past its end.
void ScrollingListBody::OnContentResized() {
  const DragLimits limits = GetLimits();
  scroller_.SetLimits(limits);
  const Position size{content_.GetWidth(), content_.GetHeight()};
  const Position before = std::exchange(content_size_, size);
  if (size.x < before.x && content_.GetX() < 0) content_.SetX(limits.x.Clamp(content_.GetX()));
  if (size.y < before.y && content_.GetY() < 0) content_.SetY(limits.y.Clamp(content_.GetY()));
  UpdateThumb();
}

void ScrollingListBody::UpdateThumb() {
  const int64_t room = GetView().GetHeight();
  const int64_t content = content_.GetHeight();
  if (axes_ != DragAxes::Y || room <= 0 || room >= content) return thumb_.SetSize(0, 0);

  const int64_t length = std::max<int64_t>(room - (content - room) * room / content, kMinimumThumbLength);
  const int64_t top = std::max<int64_t>(std::min(-content_.GetY() * room / content, room - length), 0);
  thumb_.SetPosition({GetView().GetWidth() - GetApp().ScaleX(kThumbInset), static_cast<int>(top)});
  thumb_.SetSize(GetApp().ScaleX(kThumbWidth), static_cast<int>(length));
}

}  // namespace ovi
