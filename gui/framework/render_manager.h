#pragma once

#include <vector>

#include "base/ref.h"
#include "gui/framework/dirty_region.h"
#include "gui/framework/surface.h"

namespace ovi {

class ScreenStore;
class View;

// Collects what the views have changed and brings just that to the display.
class RenderManager {
 public:
  explicit RenderManager(ScreenStore& screen);

  View* GetRootView() const { return root_; }
  void SetRootView(View* root) { root_ = root; }

  // Queues what can be seen of the view alone, or of the view and its subtree.
  void InvalidateViewRect(View& view);
  void InvalidateSubtree(View& view);
  // Queues what the subtree covers before a change of its place or size and what it covers after, asking only once
  // whether it can be seen: the change does not alter that.
  template <typename Change>
  void InvalidateSubtreeAround(View& view, Change&& change) {
    const bool queues = QueuesNow(view);
    if (queues) QueueSubtree(view);
    change();
    if (queues) QueueSubtree(view);
  }
  // What the subtree covers now, or covered before a ChangeBatch.
  kit::IntRect GetQueuedExtent(const View& view) const;
  void QueueExtent(View& view, const kit::IntRect& extent);
  // After something else has drawn on the display.
  void InvalidateScreen();
  // A view whose content has been painted into a surface. The surface goes when the view has left the screen.
  void WatchSurface(View& view);
  // A composite has been made, or the tree has changed its shape: what a batch's holder forgot of the composites above
  // it may hold again.
  void OnCompositesMayReturn() { ++composite_epoch_; }

  // Paints the stale views that can be seen in the queued rectangles, composes these, and copies them to the display.
  void Render();
  // While suspended, the frame is composed but the display is left alone.
  void SetFlushSuspended(bool suspended) { flush_suspended_ = suspended; }

  // What the display shows, cursor included.
  const kit::Bitmap& GetFrame() const { return frame_.bitmap(); }

 private:
  kit::IntRect GetSubtreeExtent(const View& view, const kit::IntRect& drawable) const;
  kit::IntRect GetDrawableArea(const View& view) const;
  static kit::IntRect AddRotation(const View& view, const kit::IntRect& rect);
  void Queue(const View& view, kit::IntRect rect);
  void QueueSubtree(const View& view);
  bool QueuesNow(View& view);
  bool IsHeld(View& view);
  void ForgetComposites(View& holder);
  void Compose(DirtyRegion& region);
  void ReleaseSurfacesOffScreen();

  ScreenStore& screen_;
  const kit::IntRect screen_rect_;
  View* root_ = nullptr;
  Surface frame_;
  DirtyRegion dirty_;
  std::vector<Weak<View>> surfaces_;
  bool flush_suspended_ = false;
  // Never 0, the value of a view that has not forgotten anything yet.
  uint32_t composite_epoch_ = 1;
};

}  // namespace ovi
