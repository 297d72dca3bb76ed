// What the view shows, and how it is composed with the others.
#include "gui/framework/control.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/image_cache.h"
#include "gui/framework/view.h"

namespace ovi {

void View::Invalidate() {
  content_.MarkStale();
  NotifyObservers(ViewChange::Repaint);
  app_.GetRenderManager().InvalidateViewRect(*this);
}

void View::InvalidateRect() { app_.GetRenderManager().InvalidateSubtree(*this); }

// Only the outermost batch on a view arranges it, and only the outermost on the path to the top
// queues the drawing. With a batch on a page and another on a list inside it, the inner one still
// arranges the list at its end but leaves the queuing to the page's.
ChangeBatch::ChangeBatch(View& view) : view_(&view), arranges_(!view.arrangement_held_), draws_(true) {
  view.arrangement_held_ = true;
  for (const View* above = &view; above && draws_; above = above->parent_) draws_ = !above->drawing_held_;
  if (!draws_) return;
  // Taken before the changes, because the view may move or shrink meanwhile, and the area that it
  // leaves has to be composed again too.
  before_ = view.GetApp().GetRenderManager().GetQueuedExtent(view);
  view.drawing_held_ = true;
  View::MarkReachStale();
}

// Arranged while the drawing is still held, so that the children that it moves do not queue themselves one by one.
ChangeBatch::~ChangeBatch() {
  if (arranges_) {
    view_->arrangement_held_ = false;
    if (std::exchange(view_->arrangement_due_, false)) {
      view_->Relayout();
      view_->AutoSize();
    }
  }
  if (!draws_) return;
  // Let go before the subtree is queued, since until then GetReach names this view as the holder
  // of the drawing.
  view_->drawing_held_ = false;
  View::MarkReachStale();
  RenderManager& render = view_->GetApp().GetRenderManager();
  render.QueueExtent(*view_, before_);
  render.InvalidateSubtree(*view_);
}

void View::SetPaintsContent(bool on) {
  if (std::exchange(paints_content_, on) != on) Invalidate();
}

void View::SetColor(kit::Color color) {
  SetPaintsContent(true);
  if (std::exchange(color_, color) != color) Invalidate();
}

void View::SetBackgroundColor(kit::Color color) {
  SetPaintsContent(true);
  if (std::exchange(content_.background, color) != color) Invalidate();
}

void View::SetDrawFlag(bool& flag, bool on) {
  if (on) SetPaintsContent(true);
  if (std::exchange(flag, on) != on) Invalidate();
}

void View::SetHasImage(bool on) { SetDrawFlag(content_.has_image, on); }

void View::SetImageById(const ImageRef& image) {
  if (content_.SetImage(image)) Invalidate();
}

void View::SetImageFromPath(std::string_view path) {
  content_.SetImage(GuiGetImageCache().LoadByPath(path));
  Invalidate();
}

void View::SetImageFromMemory(ByteSpan pixels, const Guid& key) {
  // The pixels are read at the view's present width and height, so the size has to be set first.
  content_.SetImage(GuiGetImageCache().LoadFromMemory(pixels, width_, height_, key));
  Invalidate();
}

bool View::ShowImage(const ImageSlot& slot) {
  const std::optional<ImageRef> image = slot.Get();
  if (!image) return false;
  SetImageById(*image);
  SetHasImage(true);
  return true;
}

void View::SetScale(float scale) {
  content_.scale = scale;
  Invalidate();
}

std::span<kit::Pixel> View::LockPixels() {
  SetPaintsContent(true);
  // Queued directly rather than through Invalidate, which would make the control's Paint due again
  // after the caller has written its pixels.
  app_.GetRenderManager().InvalidateViewRect(*this);
  return content_.PaintIntoSurface(control_.get()).pixels();
}

void View::ReleaseSurfaces() {
  content_.ReleaseSurface();
  composite_ = {};
  for (const Ref<View>& child : children_) child->ReleaseSurfaces();
}

// The area is queued on both sides of the change: the first call matters when the view is being
// hidden, the second when it is being shown. The reach depends on visible_, so it goes stale in
// between. The parent is told last, as its own extent may follow its visible children.
void View::SetVisible(bool visible) {
  if (visible == visible_) return;
  InvalidateRect();
  visible_ = visible;
  MarkReachStale();
  InvalidateRect();
  if (!visible) ReleaseSurfaces();
  NotifyObservers(ViewChange::Repaint);
  Arrange();
  if (parent_) parent_->OnChildSetChanged();
}

// The nearest view that is hidden or holds its drawing decides. Below a holder that itself sits in
// a hidden view, the answer is still the holder; a hidden view gives neither holder nor top. Each
// view on the way up caches the answer, so siblings asked later in the same epoch go no further
// than their parent.
const View::Reach& View::GetReach() {
  if (reach_at_ == reach_epoch_) return reach_;
  if (!visible_) {
    reach_ = {};
  } else if (drawing_held_) {
    reach_ = {.holder = this};
  } else if (!parent_) {
    reach_ = {.top = this};
  } else {
    reach_ = parent_->GetReach();
  }
  reach_at_ = reach_epoch_;
  return reach_;
}

// The walk ends at the first hidden view or at the top of the tree. In a detached tree that top is
// not the screen's root, so the answer is false even when every view is visible.
bool View::IsShown() const {
  const View* view = this;
  while (view->visible_ && view->parent_) view = view->parent_;
  return view->visible_ && view == app_.GetRenderManager().GetRootView();
}

uint8_t View::GetEffectiveAlpha() const {
  uint8_t alpha = alpha_;
  for (const View* above = parent_; above; above = above->parent_) alpha = kit::MultiplyAlpha(alpha, above->alpha_);
  return alpha;
}

void View::SetColorMatrix(const std::optional<kit::ColorMatrix>& matrix) {
  color_matrix_ = matrix ? std::make_unique<kit::ColorMatrix>(*matrix) : nullptr;
  app_.GetRenderManager().InvalidateViewRect(*this);
}

void View::SetBlurredBackdrop(bool on) { SetCompositionValue(blurred_backdrop_, on); }

void View::SetFlattened(bool on) {
  composite_ = {};
  SetCompositionValue(flattened_, on);
}

kit::Point View::GetAbsPivot() const {
  const Position absolute = GetAbsolutePosition();
  return {static_cast<float>(absolute.x + pivot_.x), static_cast<float>(absolute.y + pivot_.y)};
}

}  // namespace ovi
