/*
 * Shows the normal picture in the lower layer, or the grayed one if it is available, and the
 * hovered one above.
 */
#include "gui/controls/image_control.h"

namespace ovi {

ImageControl::ImageControl(View& view) : LayeredControl(view) { SetOwner(kClassTag); }

void ImageControl::UpdateVisualState() {
  const ByLook<ImageSlot>& images = GetStyle().image;
  if (GetLook() != Look::Grayed || !lower_.ShowImage(images[Look::Grayed])) lower_.ShowImage(images[Look::Normal]);
  upper_.SetHasImage(IsHovered() && upper_.ShowImage(images[Look::Hovered]));
}

}  // namespace ovi
