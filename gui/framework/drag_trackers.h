// The ways in which a view can follow the pointer while the left button is held.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gui/framework/animation.h"
#include "gui/framework/geometry.h"
#include "gui/framework/pointer_dispatcher.h"

namespace ovi {

enum class DragAxes : uint8_t { X, Y, Both };

struct DragLimits {
  struct Range {
    std::optional<int> minimum{};
    std::optional<int> maximum{};

    // Where the two cross, the maximum holds.
    int Clamp(int value) const;
  };

  Range x{};
  Range y{};
};

// Its owner calls OnPointerDown and OnPointerUp; the moves in between come from the dispatcher. The target must outlive
// the tracker.
class DragTracker : public PointerCapture {
 public:
  DragTracker(View& target, DragAxes axes);
  virtual ~DragTracker();
  DragTracker(const DragTracker&) = delete;
  DragTracker& operator=(const DragTracker&) = delete;

  void SetLimits(const DragLimits& limits) { limits_ = limits; }
  bool IsTracking() const { return dispatcher_.IsCapturedBy(*this); }

  virtual void OnPointerDown();
  virtual void OnPointerUp();

 protected:
  // How far the pointer is from where it was pressed.
  Position GetTravel() const;

  View& target_;
  PointerDispatcher& dispatcher_;
  const DragAxes axes_;
  DragLimits limits_;

 private:
  Position press_point_;
};

// The limits bound the target's size.
class ResizeTracker final : public DragTracker {
 public:
  using DragTracker::DragTracker;

  void OnPointerDown() override;
  void OnPointerMove(Position pointer) override;

 private:
  int start_width_ = 0;
  int start_height_ = 0;
};

// The limits bound the target's position in its parent.
class MoveTracker : public DragTracker {
 public:
  // Pixels a second.
  struct Velocity {
    double x = 0;
    double y = 0;
  };

  using DragTracker::DragTracker;

  void OnPointerDown() override;
  void OnPointerMove(Position pointer) override;
  // Of the last few moves of the drag under way; zero for one that was too short to tell.
  Velocity GetVelocity() const;

 protected:
  void MoveTarget(Position position);

  // The target's position at the press.
  Position origin_;

 private:
  static constexpr size_t kSampleCount = 5;

  void TakeSample(Position pointer);

  std::array<Velocity, kSampleCount> samples_;
  size_t samples_taken_ = 0;
  Position last_pointer_;
  uint64_t last_move_ns_ = 0;
};

// A target that is let go in motion glides on and slows to a stop. The next press catches it.
class KineticScroller final : public MoveTracker {
 public:
  KineticScroller(View& target, DragAxes axes);

  // A fling ends on a multiple of the step; 0 is anywhere.
  void SetSnapSteps(Position steps) { snap_steps_ = steps; }
  // The coming press is on a scroll bar's thumb, which moves the target faster and the other way.
  void SetThumbDrag(bool on) { thumb_drag_ = on; }
  void StopFling() { fling_.Stop(); }

  void OnPointerDown() override;
  void OnPointerMove(Position pointer) override;
  void OnPointerUp() override;

 private:
  void Fling(int velocity_x, int velocity_y);
  void OnFlingStep(double progress);

  Animation fling_;
  Position fling_start_;
  Position fling_end_;
  Position snap_steps_;
  bool thumb_drag_ = false;
};

}  // namespace ovi
