#include "gui/controls/part_button.h"

namespace ovi {
namespace {

// There is no picture for the grayed look.
constexpr uint8_t kGrayedAlpha = 0x80;

}  // namespace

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

void PartButton::SetState(ControlState state) {
  ButtonControl::SetState(state);
  GetView().SetAlpha(state == ControlState::Grayed ? kGrayedAlpha : kit::kOpaque);
}

void PartButton::SetOwnerFocused(bool focused) {
  SetFocused(focused);
  UpdateVisualState();
}

}  // namespace ovi
