#pragma once

#include "gui/framework/control.h"
#include "gui/framework/drag_trackers.h"

namespace ovi {

// A window onto a larger content view, which the user can drag and fling. One that scrolls only vertically also shows
// a scroll bar while its content does not fit.
class ScrollingListBody final : public Control {
 public:
  ScrollingListBody(View& view, DragAxes axes);

  // It lies at 0 or, when scrolled, at negative coordinates. Its size and layout are the owner's business.
  View& GetContentView() const { return content_; }
  // Before the owner scrolls by itself.
  void StopFling() { scroller_.StopFling(); }

  void SetThumbColor(kit::Color color) { thumb_.SetBackgroundColor(color); }

  void OnLeftDown(const PointerInfo& pointer) override;
  void OnLeftUp(const PointerInfo& pointer) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;
  void OnCommand(ContainerEvent event) override;

 private:
  DragLimits GetLimits() const;
  void UpdateThumb();
  void OnContentResized();

  const DragAxes axes_;
  View& content_;
  View& thumb_;
  KineticScroller scroller_;
  Position content_size_;
  Ref<DeferredCall> size_observer_;
  Ref<DeferredCall> scroll_observer_;
};

}  // namespace ovi
