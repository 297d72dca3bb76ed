#include "gui/framework/compositor.h"

#include "gui/framework/control.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/surface.h"

namespace ovi {
namespace {

// Under a rotation, screen coordinates no longer tell what reaches an area; the canvas's clip has to do.
constexpr kit::IntRect kEverywhere{-kit::kMaxCoordinate, -kit::kMaxCoordinate, kit::kMaxCoordinate,
                                   kit::kMaxCoordinate};

}  // namespace

void Compositor::Compose(View& root, const kit::IntRect& area) {
  const kit::Canvas::Scope scope(canvas_);
  canvas_.ClipRect(kit::ToRect(area));
  cover_ = FindCover(root, area);
  if (!cover_) canvas_.DrawColor(kit::kBlack);
  ComposeView(root, area, kit::kOpaque);
}

ViewContent::Layer Compositor::GetLayer(View& view) {
  if (!view.paints_content_) return {};
  const ViewContent::Layer layer = view.content_.Update(view.control_.get());
  if (view.content_.HasSurface()) view.GetApp().GetRenderManager().WatchSurface(view);
  return layer;
}

const kit::Bitmap& Compositor::GetComposite(View& view) {
  if (view.composite_.empty()) {
    kit::Bitmap composite(view.width_, view.height_);
    kit::Canvas canvas(composite);
    canvas.Translate(static_cast<float>(-view.GetAbsX()), static_cast<float>(-view.GetAbsY()));
    Compositor(composite, canvas, view.GetBounds()).ComposeContentAndChildren(view, view.GetBounds(), kit::kOpaque);
    view.composite_ = std::move(composite);
    view.GetApp().GetRenderManager().OnCompositesMayReturn();
  }
  return view.composite_;
}

bool Compositor::IsDrawn(const View& view) const {
  return view.visible_ && view.alpha_ != 0 && view.GetBounds().Intersects(limit_);
}

View* Compositor::FindCover(View& view, const kit::IntRect& area) const {
  if (!IsDrawn(view) || view.alpha_ != kit::kOpaque || view.rotation_ != 0) return nullptr;
  const bool spans_area = view.GetBounds().Contains(area);
  if (!view.flattened_ && (spans_area || !view.window_root_)) {
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot compile std::views::reverse over libstdc++ 12.
    for (auto child = view.children_.rbegin(); child != view.children_.rend(); ++child) {
      if (View* cover = FindCover(**child, area)) return cover;
    }
  }
  return spans_area && !view.color_matrix_ && GetLayer(view).IsOpaque() ? &view : nullptr;
}

void Compositor::ComposeView(View& view, kit::IntRect area, uint8_t parent_alpha) {
  if (!view.visible_) return;
  if (!cover_ && view.blurred_backdrop_) {
    met_blurred_backdrop_ = true;
    if (area.Contains(limit_)) BoxBlur(target_, target_.width(), target_.height());
  }
  if (&view == cover_) cover_ = nullptr;
  if (!IsDrawn(view) || (cover_ && !cover_->IsDescendantOf(view))) return;
  if (view.window_root_) area = area.Intersection(view.GetBounds());
  if (area.empty()) return;

  const kit::Canvas::Scope scope(canvas_);
  if (view.window_root_) canvas_.ClipRect(kit::ToRect(view.GetBounds()));
  if (view.rotation_ != 0) {
    canvas_.Rotate(static_cast<float>(view.rotation_), view.GetAbsPivot());
    area = kEverywhere;
  }
  const uint8_t alpha = kit::MultiplyAlpha(parent_alpha, view.alpha_);
  if (!view.flattened_) {
    ComposeContentAndChildren(view, area, alpha);
  } else if (view.GetBounds().Intersects(area)) {
    DrawLayer(view, {.bitmap = &GetComposite(view)}, alpha, nullptr);
  }
}

void Compositor::ComposeContentAndChildren(View& view, const kit::IntRect& area, uint8_t alpha) {
  if (!cover_ && view.GetBounds().Intersects(area)) DrawLayer(view, GetLayer(view), alpha, view.color_matrix_.get());
  for (const Ref<View>& child : view.children_) ComposeView(*child, area, alpha);
}

void Compositor::DrawLayer(const View& view, const ViewContent::Layer& layer, uint8_t alpha,
                           const kit::ColorMatrix* matrix) {
  const kit::Rect bounds = kit::ToRect(view.GetBounds());
  if (layer.bitmap) {
    canvas_.DrawBitmapRect(*layer.bitmap, bounds,
                           {.color = kit::WithAlpha(kit::kBlack, alpha), .color_matrix = matrix});
  } else if (const uint8_t opacity = kit::MultiplyAlpha(kit::AlphaOf(layer.color), alpha)) {
    canvas_.DrawRect(bounds,
                     {.color = kit::WithAlpha(layer.color, opacity), .anti_alias = true, .color_matrix = matrix});
  }
}

}  // namespace ovi
