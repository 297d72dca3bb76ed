#pragma once

#include "gui/controls/layered_control.h"
#include "gui/framework/animation.h"

namespace ovi {

// A picture that changes with a short animation: the new one slides in from the right, or grows from nothing, while
// the one that the properties named fades out over it. A click commits without a value.
class ImageTransitionControl final : public LayeredControl {
 public:
  static constexpr ClassTag kClassTag{u"ImageTransitionControl"};

  explicit ImageTransitionControl(View& view);

  // Shows the picture at once; Start then brings it in.
  void SetImage(uint16_t id);
  void SetGrowMode(bool grows) { grows_ = grows; }
  void Start();
  const View& GetSlidingView() const { return lower_; }

  View& GetContentView() override { return GetView(); }
  void Press() override { Notify(ItemEvent::Commit); }
  void UpdateVisualState() override;
  void OnClick(const PointerInfo&) override { ClickUnlessInactive(); }

 private:
  void OnPropertiesApplied() override;

  void Step(double progress);
  void Finish();

  Animation animation_;
  // Where the sliding picture lies when no transition runs.
  int rest_x_ = 0;
  int rest_width_ = 0;
  bool grows_ = false;
};

}  // namespace ovi
