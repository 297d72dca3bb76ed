#include "gui/framework/render_manager.h"

#include <utility>

#include "gui/framework/compositor.h"
#include "gui/framework/screen_store.h"
#include "gui/framework/view.h"

namespace ovi {

RenderManager::RenderManager(ScreenStore& screen)
    : screen_(screen),
      screen_rect_(kit::IntRect::FromSize(screen.GetWidth(), screen.GetHeight())),
      frame_(screen.GetWidth(), screen.GetHeight()),
      dirty_(screen_rect_) {}

// A view without an area draws nothing, nor adds to the composites around it. Its size tells that, and where it lies
// on the screen is worked out only for a change that is queued: most views of a new page are held when they change.
void RenderManager::InvalidateViewRect(View& view) {
  if (view.flattened_) view.composite_ = {};
  if (view.GetWidth() <= 0 || view.GetHeight() <= 0 || !QueuesNow(view)) return;
  Queue(view, AddRotation(view, view.GetBounds().Inset(-view.outset_, -view.outset_)));
}

void RenderManager::InvalidateSubtree(View& view) {
  if (QueuesNow(view)) QueueSubtree(view);
}

void RenderManager::QueueSubtree(const View& view) { Queue(view, GetSubtreeExtent(view, GetDrawableArea(view))); }

kit::IntRect RenderManager::GetQueuedExtent(const View& view) const {
  return view.IsShown() ? GetSubtreeExtent(view, GetDrawableArea(view)) : kit::IntRect{};
}

// Even when the view has gone in the meantime.
void RenderManager::QueueExtent(View& view, const kit::IntRect& extent) {
  if (!extent.empty() && !IsHeld(view)) Queue(view, extent);
}

// Whether a change of the view is queued at once: it can be seen, and no batch holds its drawing.
bool RenderManager::QueuesNow(View& view) {
  const View::Reach& reach = view.GetReach();
  if (reach.holder) ForgetComposites(*reach.holder);
  return reach.top && reach.top == root_;
}

// A flattened view within a held subtree still learns that its composite is out of date.
bool RenderManager::IsHeld(View& view) {
  for (View* above = &view; above; above = above->parent_) {
    if (!above->drawing_held_) continue;
    ForgetComposites(*above);
    return true;
  }
  return false;
}

// From the view that holds the drawing of a subtree up to the root. Each change within the held subtree asks, so the
// walk is made again only once a composite may have come back on the way.
void RenderManager::ForgetComposites(View& holder) {
  if (std::exchange(holder.composites_forgotten_at_, composite_epoch_) == composite_epoch_) return;
  for (View* above = &holder; above; above = above->parent_) {
    if (above->flattened_) above->composite_ = {};
  }
}

void RenderManager::InvalidateScreen() { dirty_.Add(screen_rect_); }

void RenderManager::WatchSurface(View& view) {
  if (std::exchange(view.surface_watched_, true)) return;
  surfaces_.emplace_back(&view);
}

// Views that have moved off the screen, with their list or their page, would otherwise keep their pixels for good.
void RenderManager::ReleaseSurfacesOffScreen() {
  std::erase_if(surfaces_, [](const Weak<View>& view) {
    if (!view) return true;
    if (view->content_.HasSurface() && view->IsOnScreen()) return false;
    view->content_.ReleaseSurface();
    view->surface_watched_ = false;
    return true;
  });
}

// Children may lie outside their parent, as the open list of a drop-down does. Once the extent covers the area in which
// the view can be drawn at all, the rest of the subtree cannot add to what is queued: a long list that scrolls is then
// not walked row by row.
kit::IntRect RenderManager::GetSubtreeExtent(const View& view, const kit::IntRect& drawable) const {
  if (!view.visible_) return {};
  if (view.blurred_backdrop_) return screen_rect_;
  if (view.GetBounds().empty()) return {};
  kit::IntRect extent = view.GetBounds().Inset(-view.outset_, -view.outset_);
  if (!view.window_root_) {
    for (const Ref<View>& child : view.children_) {
      if (extent.Contains(drawable)) break;
      extent = extent.Union(GetSubtreeExtent(*child, drawable));
    }
  }
  return AddRotation(view, extent);
}

// The screen, cut by the nearest window around the view. A turned view on the way maps the subtree elsewhere, so
// beneath one the whole screen counts.
kit::IntRect RenderManager::GetDrawableArea(const View& view) const {
  for (const View* above = view.parent_; above; above = above->parent_) {
    if (above->rotation_ != 0) return screen_rect_;
    if (above->window_root_) return above->GetBounds().Intersection(screen_rect_);
  }
  return screen_rect_;
}

kit::IntRect RenderManager::AddRotation(const View& view, const kit::IntRect& rect) {
  if (view.rotation_ == 0 || rect.empty()) return rect;
  const kit::Transform rotation = kit::Transform::Rotation(static_cast<float>(view.rotation_), view.GetAbsPivot());
  // One more pixel all round for the soft edge.
  return rect.Union(kit::RoundOut(rotation.MapBounds(kit::ToRect(rect))).Inset(-1, -1));
}

void RenderManager::Queue(const View& view, kit::IntRect rect) {
  for (View* above = view.parent_; above; above = above->parent_) {
    if (above->flattened_) above->composite_ = {};
    rect = AddRotation(*above, rect);
    if (above->window_root_) rect = rect.Intersection(above->GetBounds());
  }
  dirty_.Add(rect);
}

void RenderManager::Render() {
  if (!root_ || dirty_.IsEmpty()) return;
  ReleaseSurfacesOffScreen();
  // What a control invalidates while it paints belongs to the next frame.
  DirtyRegion region = dirty_;
  dirty_.Clear();
  Compose(region);
  if (!flush_suspended_) screen_.FlushRects(region.GetRects(), frame_.bitmap());
}

void RenderManager::Compose(DirtyRegion& region) {
  Compositor compositor(frame_.bitmap(), frame_.canvas(), screen_rect_);
  for (const kit::IntRect& rect : region.GetRects()) compositor.Compose(*root_, rect);
  if (compositor.MetBlurredBackdrop() && !region.IsWholeScreen()) {
    region.Add(screen_rect_);
    compositor.Compose(*root_, screen_rect_);
  }
}

}  // namespace ovi
