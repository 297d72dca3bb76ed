#pragma once

#include <cstdint>

#include "gui/framework/view_content.h"
#include "gui/kit/canvas.h"

namespace ovi {

class View;

// Draws the contents of a view tree over one another. Pages and popups lie stacked on the screen, so it first looks for
// the topmost view that covers the area opaquely: nothing beneath that is drawn, or even painted.
class Compositor {
 public:
  // The canvas draws into `target`, in screen coordinates. A view that lies outside `limit` is left out together with
  // its subtree.
  Compositor(kit::Bitmap& target, kit::Canvas& canvas, const kit::IntRect& limit)
      : target_(target), canvas_(canvas), limit_(limit) {}

  // Replaces every pixel of the area. Where no view shows anything, it is black.
  void Compose(View& root, const kit::IntRect& area);

  // Such a view mixes pixels from all around, so it comes out right only when the area is the whole target.
  bool MetBlurredBackdrop() const { return met_blurred_backdrop_; }

 private:
  static ViewContent::Layer GetLayer(View& view);
  static const kit::Bitmap& GetComposite(View& view);

  bool IsDrawn(const View& view) const;
  View* FindCover(View& view, const kit::IntRect& area) const;
  void ComposeView(View& view, kit::IntRect area, uint8_t parent_alpha);
  void ComposeContentAndChildren(View& view, const kit::IntRect& area, uint8_t alpha);
  void DrawLayer(const View& view, const ViewContent::Layer& layer, uint8_t alpha, const kit::ColorMatrix* matrix);

  kit::Bitmap& target_;
  kit::Canvas& canvas_;
  const kit::IntRect limit_;
  // Until the walk reaches this view, all that it passes is hidden by it.
  const View* cover_ = nullptr;
  bool met_blurred_backdrop_ = false;
};

}  // namespace ovi
