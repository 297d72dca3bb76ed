// What one view shows, and the pixels cached for it.
#pragma once

#include <memory>
#include <optional>

#include "gui/framework/image_ref.h"
#include "gui/kit/bitmap.h"

namespace ovi {

namespace kit {
class Canvas;
}

class Control;
class Surface;

// Most views are containers that show nothing, a plain colour, or a picture at its own size. Those need no pixels of
// their own, so a view gets a surface only when its control really draws or its image has to be stretched.
class ViewContent {
 public:
  // What to compose: the colour over the whole view, or the bitmap. At most one of them is set.
  struct Layer {
    kit::Color color = kit::kTransparent;
    const kit::Bitmap* bitmap = nullptr;

    bool IsOpaque() const { return bitmap ? bitmap->opaque() : kit::AlphaOf(color) == kit::kOpaque; }
  };

  ViewContent();
  ~ViewContent();

  // False when that is the image already.
  bool SetImage(const ImageRef& image);
  void SetImage(const kit::Bitmap* image);
  const kit::Bitmap* GetImage();

  // Frees the surface when the size is new.
  void SetSize(int width, int height);
  void MarkStale() { stale_ = true; }
  // Paints first, when the content is stale.
  Layer Update(Control* control);

  bool HasSurface() const { return surface_ != nullptr; }
  // Paints now, and into a surface whether the content needs one or not.
  Surface& PaintIntoSurface(Control* control);
  void ReleaseSurface();

  kit::Color background = kit::kTransparent;
  float scale = 1;
  bool has_image = false;
  bool opaque = false;
  bool keep_surface = false;

 private:
  friend class PaintTarget;

  void Paint(Control* control, bool force_surface);
  const kit::Bitmap* GetShownImage() { return has_image ? GetImage() : nullptr; }
  bool FillsViewUnscaled(const kit::Bitmap& image) const;
  kit::Canvas& BeginPaint();

  std::unique_ptr<Surface> surface_;
  std::optional<ImageRef> image_ref_;
  // The image cache's.
  const kit::Bitmap* image_ = nullptr;
  bool image_pending_ = false;
  int width_ = 0;
  int height_ = 0;
  bool stale_ = true;
};

// Where a control paints. Ask for the canvas only when there is something to draw: that is what allocates the pixels.
class PaintTarget {
 public:
  // The origin is the view's top left corner; background and image are drawn already.
  kit::Canvas& GetCanvas();

 private:
  friend class ViewContent;

  explicit PaintTarget(ViewContent& content) : content_(content) {}

  ViewContent& content_;
  kit::Canvas* canvas_ = nullptr;
};

}  // namespace ovi
