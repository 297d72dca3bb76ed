#pragma once

#include <functional>

#include "gui/framework/animation.h"
#include "gui/framework/item_control.h"

namespace ovi {

// An animated picture: one that turns a little in every cycle, or else a fan that spins. The page runs it.
class SpinnerControl final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"SpinnerControl"};

  // The first two also choose the fan's sequence; the others only set the length of a cycle.
  enum class Speed : uint8_t { FastFan, SlowFan, Quick, Crawl, Banner };

  explicit SpinnerControl(View& view);

  // Shown in place of the fan, the first before the second; 0 for none. Only the primary image turns.
  void SetPrimaryImage(uint16_t id);
  void SetSecondaryImage(uint16_t id);
  void SetTurning(bool turning);
  void SetSpeed(Speed speed);
  // Called at the end of each cycle with the number of cycles since Run.
  void SetCycleCallback(std::function<void(uint64_t)> callback) { cycle_callback_ = std::move(callback); }
  void Run(bool on);

  bool IsRunning() const { return animation_.IsRunning(); }
  uint16_t GetShownImage() const;
  int GetAngle() const { return angle_; }

  View& GetContentView() override { return GetView(); }
  void Paint(PaintTarget& target) override;

 private:
  struct Sequence {
    uint16_t first_id;
    uint16_t count;
  };

  void EndCycle();

  Animation animation_;
  std::function<void(uint64_t)> cycle_callback_;
  uint64_t cycle_count_ = 0;
  Sequence sequence_;
  int frame_ = 0;
  int angle_ = 0;
  uint16_t primary_image_ = 0;
  uint16_t secondary_image_ = 0;
  bool turning_ = true;
};

}  // namespace ovi
