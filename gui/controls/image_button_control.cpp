/*
 * Chooses the pictures of two stacked layers from the on state, the pointer and the focus. SetOn
 * and Press both end in UpdateVisualState, which holds all of that choice.
 */
#include "gui/controls/image_button_control.h"

namespace ovi {

ImageButtonControl::ImageButtonControl(View& view) : LayeredControl(view) { SetOwner(kClassTag); }

void ImageButtonControl::SetOn(bool on) {
  on_ = on;
  UpdateVisualState();
}

void ImageButtonControl::Press() {
  NotifyIfFocusable(ItemEvent::Commit);
  UpdateVisualState();
}

// All four come from the file of the normal image.
ImageSlot ImageButtonControl::GetPicture(Look property) const {
  const ByLook<ImageSlot>& images = GetStyle().image;
  return {.file = images[Look::Normal].file, .id = images[property].id};
}

void ImageButtonControl::UpdateVisualState() {
  // Without an on picture the pointer has no effect on the look, and a focused button keeps its
  // focused picture under it.
  const bool has_on_picture = GetStyle().image[Look::Hovered].IsSet();
  const bool responds = IsActive() && !IsMarked();
  const bool hovered = responds && IsHovered() && has_on_picture;
  const bool focused = responds && IsFocused() && !hovered;

  if (on_) {
    lower_.ShowImage(GetPicture(hovered ? Look::HoveredFocused : Look::Hovered));
  } else {
    lower_.ShowImage(GetPicture(hovered || focused ? Look::Focused : Look::Normal));
  }
  // An on button with the focus shows the focused picture over the on picture. The upper layer
  // stays only if that picture could be shown.
  upper_.SetHasImage(on_ && focused && has_on_picture && upper_.ShowImage(GetPicture(Look::Focused)));
}

}  // namespace ovi
