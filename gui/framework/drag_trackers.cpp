#include "gui/framework/drag_trackers.h"

#include <algorithm>
#include <cstdlib>

#include "gui/framework/clock.h"
#include "gui/framework/gui_app.h"

namespace ovi {
namespace {

// A drag must go further than this on some axis to have a velocity.
constexpr int kMinimumFlingTravel = 10;
constexpr double kDeceleration = 1400;  // pixels a second, each second
constexpr double kMinimumFlingSeconds = 0.5;
// The pointer's travel over which a thumb drag moves the target by its whole height.
constexpr int kThumbTrackLength = 456;

constexpr double kMillisecondsPerSecond = 1e3;
constexpr double kNanosecondsPerSecond = 1e9;

double SecondsToStop(int velocity) { return std::abs(velocity) / kDeceleration; }

// Where steady braking brings one axis to rest.
int FlingEnd(int start, int velocity, int snap_step) {
  const int end = static_cast<int>(start + velocity * SecondsToStop(velocity) / 2);
  if (snap_step == 0) return end;
  const int step = velocity < 0 ? -snap_step : snap_step;
  return step * ((end + step / 2) / step);
}

}  // namespace

int DragLimits::Range::Clamp(int value) const {
  value = std::max(value, minimum.value_or(value));
  return std::min(value, maximum.value_or(value));
}

DragTracker::DragTracker(View& target, DragAxes axes)
    : target_(target), dispatcher_(target.GetApp().GetPointerDispatcher()), axes_(axes) {}

DragTracker::~DragTracker() { dispatcher_.Release(*this); }

void DragTracker::OnPointerDown() {
  press_point_ = dispatcher_.GetPosition();
  dispatcher_.Capture(*this);
}

void DragTracker::OnPointerUp() { dispatcher_.Release(*this); }

Position DragTracker::GetTravel() const {
  const Position pointer = dispatcher_.GetPosition();
  return {pointer.x - press_point_.x, pointer.y - press_point_.y};
}

void ResizeTracker::OnPointerDown() {
  DragTracker::OnPointerDown();
  start_width_ = target_.GetWidth();
  start_height_ = target_.GetHeight();
}

void ResizeTracker::OnPointerMove(Position) {
  const Position travel = GetTravel();
  if (axes_ != DragAxes::Y) target_.SetWidth(limits_.x.Clamp(start_width_ + travel.x));
  if (axes_ != DragAxes::X) target_.SetHeight(limits_.y.Clamp(start_height_ + travel.y));
}

void MoveTracker::OnPointerDown() {
  DragTracker::OnPointerDown();
  origin_ = target_.GetPosition();
  samples_taken_ = 0;
  last_pointer_ = dispatcher_.GetPosition();
  last_move_ns_ = GetTimeNs();
}

void MoveTracker::OnPointerMove(Position pointer) {
  const Position travel = GetTravel();
  MoveTarget({origin_.x + travel.x, origin_.y + travel.y});
  TakeSample(pointer);
}

void MoveTracker::MoveTarget(Position position) {
  if (axes_ != DragAxes::Y) target_.SetX(limits_.x.Clamp(position.x));
  if (axes_ != DragAxes::X) target_.SetY(limits_.y.Clamp(position.y));
}

void MoveTracker::TakeSample(Position pointer) {
  const uint64_t now_ns = GetTimeNs();
  // No pointer reports twice within a millisecond; if it seems to, the reports had been queued.
  const double seconds =
      std::max(static_cast<double>(now_ns - last_move_ns_) / kNanosecondsPerSecond, 1 / kMillisecondsPerSecond);
  samples_[samples_taken_++ % kSampleCount] = {(pointer.x - last_pointer_.x) / seconds,
                                               (pointer.y - last_pointer_.y) / seconds};
  last_pointer_ = pointer;
  last_move_ns_ = now_ns;
}

MoveTracker::Velocity MoveTracker::GetVelocity() const {
  const Position travel = GetTravel();
  const bool far_enough = std::max(std::abs(travel.x), std::abs(travel.y)) > kMinimumFlingTravel;
  if (!IsTracking() || samples_taken_ < kSampleCount || !far_enough) return {};
  Velocity sum;
  for (const Velocity& sample : samples_) {
    sum.x += sample.x;
    sum.y += sample.y;
  }
  return {sum.x / kSampleCount, sum.y / kSampleCount};
}

KineticScroller::KineticScroller(View& target, DragAxes axes)
    : MoveTracker(target, axes),
      fling_(target.GetApp().GetAnimationManager(),
             {.curve = EaseOutQuad, .on_step = [this](double progress) { OnFlingStep(progress); }}) {}

void KineticScroller::OnPointerDown() {
  StopFling();
  MoveTracker::OnPointerDown();
}

// A thumb drag takes no samples, so it never ends in a fling.
void KineticScroller::OnPointerMove(Position pointer) {
  if (!thumb_drag_) return MoveTracker::OnPointerMove(pointer);
  MoveTarget({origin_.x, origin_.y - target_.GetHeight() * GetTravel().y / kThumbTrackLength});
}

void KineticScroller::OnPointerUp() {
  const Velocity velocity = GetVelocity();
  MoveTracker::OnPointerUp();
  Fling(axes_ == DragAxes::Y ? 0 : static_cast<int>(velocity.x),
        axes_ == DragAxes::X ? 0 : static_cast<int>(velocity.y));
}

void KineticScroller::Fling(int velocity_x, int velocity_y) {
  if (velocity_x == 0 && velocity_y == 0) return;
  fling_start_ = target_.GetPosition();
  fling_end_ = {FlingEnd(fling_start_.x, velocity_x, snap_steps_.x),
                FlingEnd(fling_start_.y, velocity_y, snap_steps_.y)};
  const double seconds = std::max({SecondsToStop(velocity_x), SecondsToStop(velocity_y), kMinimumFlingSeconds});
  fling_.SetDuration(static_cast<uint32_t>(seconds * kMillisecondsPerSecond));
  fling_.Start();
}

void KineticScroller::OnFlingStep(double progress) {
  MoveTarget(
      {Interpolate(fling_start_.x, fling_end_.x, progress), Interpolate(fling_start_.y, fling_end_.y, progress)});
}

}  // namespace ovi
