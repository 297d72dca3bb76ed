/*
 * Runs a transition between two layers: lower_ moves or grows into place while upper_ holds the
 * outgoing picture. SetImage comes first, then Start, which records the resting place and lets the
 * animation call Step until Finish.
 */
#include "gui/controls/image_transition_control.h"

#include "gui/framework/gui_app.h"

namespace ovi {
namespace {

constexpr uint32_t kDurationMs = 400;

}  // namespace

ImageTransitionControl::ImageTransitionControl(View& view)
    : LayeredControl(view),
      animation_(GetApp().GetAnimationManager(), {.duration_ms = kDurationMs,
                                                  .on_step = [this](double progress) { Step(progress); },
                                                  .on_end = [this] { Finish(); }}) {
  SetOwner(kClassTag);
}

void ImageTransitionControl::OnPropertiesApplied() {
  LayeredControl::OnPropertiesApplied();
  // The upper layer is loaded here alone; SetImage changes just the lower one.
  if (const std::optional<ImageRef> image = GetStyle().image[Look::Normal].Get()) upper_.SetImageById(*image);
}

void ImageTransitionControl::SetImage(uint16_t id) {
  GetStyle().image[Look::Normal].id = id;
  UpdateVisualState();
}

void ImageTransitionControl::UpdateVisualState() { lower_.ShowImage(GetStyle().image[Look::Normal]); }

void ImageTransitionControl::Start() {
  // Ends a transition still under way, so that the resting place is not read in the middle of a
  // slide.
  Finish();
  // On a wide screen the picture keeps its shape in the middle, and that is where it must come to rest.
  rest_x_ = lower_.GetX();
  rest_width_ = lower_.GetWidth();
  upper_.SetHasImage(!grows_);
  Step(0);
  animation_.Start();
}

void ImageTransitionControl::Step(double progress) {
  if (grows_) {
    lower_.SetWidth(Interpolate(0, rest_width_, progress));
  } else {
    // With a resting x of 40 and a width of 300, the picture slides from 340 to 40.
    lower_.SetX(Interpolate(rest_x_ + rest_width_, rest_x_, progress));
    upper_.SetAlpha(static_cast<uint8_t>(Interpolate(kit::kOpaque, 0, progress)));
  }
}

void ImageTransitionControl::Finish() {
  upper_.SetHasImage(false);
  LayeredControl::OnWidthChanged();
}

}  // namespace ovi
