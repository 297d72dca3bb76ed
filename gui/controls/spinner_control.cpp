#include "gui/controls/spinner_control.h"

#include "gui/controls/picture_area.h"
#include "gui/framework/gui_app.h"
#include "gui/kit/canvas.h"
#include "resources/images/controls.h"

namespace ovi {
namespace {

constexpr uint32_t kDefaultCycleMs = 50;
constexpr uint32_t kQuickCycleMs = 33;
constexpr uint32_t kCrawlCycleMs = 500;
constexpr uint32_t kBannerCycleMs = 62;
constexpr int kDegreesPerCycle = 24;
constexpr int kFullTurn = 360;

}  // namespace

SpinnerControl::SpinnerControl(View& view)
    : ItemControl(view),
      animation_(
          GetApp().GetAnimationManager(),
          {.duration_ms = kDefaultCycleMs, .repeat = Animation::Repeat::Always, .on_end = [this] { EndCycle(); }}),
      sequence_{ImageId::FanFast, ImageId::FanFastFrames} {
  SetOwner(kClassTag);
}

void SpinnerControl::SetPrimaryImage(uint16_t id) {
  primary_image_ = id;
  GetView().Invalidate();
}

void SpinnerControl::SetSecondaryImage(uint16_t id) {
  secondary_image_ = id;
  GetView().Invalidate();
}

void SpinnerControl::SetTurning(bool turning) {
  turning_ = turning;
  GetView().Invalidate();
}

void SpinnerControl::SetSpeed(Speed speed) {
  if (speed == Speed::FastFan) sequence_ = {ImageId::FanFast, ImageId::FanFastFrames};
  if (speed == Speed::SlowFan) sequence_ = {ImageId::FanSlow, ImageId::FanSlowFrames};
  frame_ %= sequence_.count;
  animation_.SetDuration(speed == Speed::Crawl    ? kCrawlCycleMs
                         : speed == Speed::Banner ? kBannerCycleMs
                                                  : kQuickCycleMs);
}

void SpinnerControl::Run(bool on) {
  cycle_count_ = 0;
  if (on) {
    animation_.Start();
  } else {
    animation_.Stop();
    angle_ = 0;
  }
  GetView().Invalidate();
}

void SpinnerControl::EndCycle() {
  angle_ = (angle_ + kDegreesPerCycle) % kFullTurn;
  frame_ = (frame_ + 1) % sequence_.count;
  GetView().Invalidate();
  ++cycle_count_;
  const KeepAlive alive(&GetView());
  if (cycle_callback_) cycle_callback_(cycle_count_);
}

uint16_t SpinnerControl::GetShownImage() const {
  if (primary_image_ != 0) return primary_image_;
  if (secondary_image_ != 0) return secondary_image_;
  // A sequence plays from its highest id down.
  return static_cast<uint16_t>(sequence_.first_id + sequence_.count - 1 - frame_);
}

void SpinnerControl::Paint(PaintTarget& target) {
  ItemControl::Paint(target);
  const kit::Bitmap* image = GuiGetImageCache().LoadById(GetStyle().image[Look::Normal].file, GetShownImage());
  if (!image) return;

  kit::Canvas& canvas = target.GetCanvas();
  const kit::Canvas::Scope scope(canvas);
  const kit::Rect area = kit::ToRect(PictureArea(GetView()));
  if (primary_image_ != 0 && turning_)
    canvas.Rotate(static_cast<float>(angle_), {(area.left + area.right) / 2, area.bottom / 2});
  canvas.DrawBitmapRect(*image, area);
}

}  // namespace ovi
