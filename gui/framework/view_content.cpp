#include "gui/framework/view_content.h"

#include "gui/framework/control.h"
#include "gui/framework/image_cache.h"
#include "gui/framework/surface.h"

namespace ovi {

ViewContent::ViewContent() = default;

ViewContent::~ViewContent() = default;

bool ViewContent::SetImage(const ImageRef& image) {
  // An image that failed to load gets another try, and one without an id may have been replaced in the cache.
  if (image_ref_ == image && image.id != 0 && (image_ || image_pending_)) return false;
  image_ref_ = image;
  image_pending_ = true;
  return true;
}

void ViewContent::SetImage(const kit::Bitmap* image) {
  image_ref_.reset();
  image_pending_ = false;
  image_ = image;
}

const kit::Bitmap* ViewContent::GetImage() {
  if (std::exchange(image_pending_, false)) image_ = GuiGetImageCache().LoadById(image_ref_->file, image_ref_->id);
  return image_;
}

void ViewContent::SetSize(int width, int height) {
  if (width != width_ || height != height_) ReleaseSurface();
  width_ = width;
  height_ = height;
}

void ViewContent::ReleaseSurface() {
  surface_.reset();
  stale_ = true;
}

ViewContent::Layer ViewContent::Update(Control* control) {
  if (stale_) Paint(control, false);
  if (surface_) return {.bitmap = &surface_->bitmap()};
  const kit::Bitmap* image = GetShownImage();
  return image && FillsViewUnscaled(*image) ? Layer{.bitmap = image} : Layer{.color = background};
}

Surface& ViewContent::PaintIntoSurface(Control* control) {
  if (stale_ || !surface_) Paint(control, true);
  return *surface_;
}

bool ViewContent::FillsViewUnscaled(const kit::Bitmap& image) const {
  return image.width() == width_ && image.height() == height_ && scale == 1;
}

void ViewContent::Paint(Control* control, bool force_surface) {
  stale_ = false;
  PaintTarget target(*this);
  const kit::Bitmap* image = GetShownImage();
  const bool image_stands_alone = image && FillsViewUnscaled(*image) && (image->opaque() || !kit::AlphaOf(background));
  if (force_surface || (keep_surface && surface_) || (image && !image_stands_alone)) target.GetCanvas();
  if (control) control->Paint(target);
  if (target.canvas_) {
    target.canvas_->Restore();
  } else {
    surface_.reset();
  }
}

kit::Canvas& ViewContent::BeginPaint() {
  if (!surface_) {
    surface_ = std::make_unique<Surface>(width_, height_);
  } else if (!keep_surface) {
    surface_->bitmap().Erase(kit::kTransparent);
  }
  const kit::Bitmap* image = GetShownImage();
  const bool covered = kit::AlphaOf(background) == kit::kOpaque || (image && image->opaque() && scale >= 1);
  surface_->bitmap().set_opaque((opaque || covered) && !surface_->bitmap().empty());

  kit::Canvas& canvas = surface_->canvas();
  canvas.Save();
  if (scale != 1) canvas.Scale(scale, scale);
  if (kit::AlphaOf(background)) canvas.DrawColor(background);
  if (image) canvas.DrawBitmapRect(*image, kit::ToRect(kit::IntRect::FromSize(width_, height_)));
  return canvas;
}

kit::Canvas& PaintTarget::GetCanvas() {
  if (!canvas_) canvas_ = &content_.BeginPaint();
  return *canvas_;
}

}  // namespace ovi
