#include "gui/controls/part_button.h"

namespace ovi {

PartButton::PartButton(View& view, const ButtonImages& images, std::function<void()> on_press) : ButtonControl(view) {
  ApplyProperties({{Property::Focusable, false},
                   {Property::NotifyWhenNotFocusable, true},
                   {Property::HorizontalTextAlignment, HorizontalAlignment::Center},
                   {Property::Image, images.normal},
                   {Property::FocusedImage, images.focused},
                   {Property::HoveredImage, images.hovered}});
  SetCallback([on_press = std::move(on_press)](ItemReport&) { on_press(); });
  UpdateVisualState();
}

void PartButton::ReplaceImages(const ByLook<ImageSlot>& images) {
  if (!images[Look::Normal].IsSet()) return;
  GetStyle().image = images;
  UpdateVisualState();
}

void PartButton::SetOwnerFocused(bool focused) {
  SetFocused(focused);
  UpdateVisualState();
}

}  // namespace ovi
