#include "gui/framework/animation.h"

#include <utility>

#include "gui/framework/clock.h"

namespace ovi {

void AnimationManager::Tick() {
  if (!IsRunning()) return;
  const uint64_t now_ms = GetTimeMs();
  running_.ForEach([now_ms](Animation& animation) { animation.Advance(now_ms); });
}

Animation::Animation(AnimationManager& manager, Settings settings)
    : manager_(manager), settings_(std::move(settings)) {}

void Animation::Start() {
  start_ms_ = GetTimeMs();
  running_ = true;
  manager_.running_.Add(this);
  if (settings_.on_start) settings_.on_start();
}

void Animation::Stop() {
  if (!std::exchange(running_, false)) return;
  stop_ms_ = GetTimeMs();
  manager_.running_.Remove(this);
}

void Animation::Resume() {
  if (std::exchange(running_, true)) return;
  start_ms_ += GetTimeMs() - stop_ms_;
  manager_.running_.Add(this);
}

void Animation::Advance(uint64_t now_ms) {
  const uint64_t begin_ms = start_ms_ + settings_.delay_ms;
  if (now_ms < begin_ms) return;
  const uint64_t elapsed_ms = now_ms - begin_ms;
  if (elapsed_ms >= settings_.duration_ms) return EndCycle(now_ms);
  Step(static_cast<double>(elapsed_ms) / settings_.duration_ms);
}

void Animation::Step(double share) {
  if (settings_.on_step) settings_.on_step(settings_.curve(settings_.reverse ? 1 - share : share));
}

void Animation::EndCycle(uint64_t now_ms) {
  Step(1);
  if (settings_.repeat == Repeat::Never) {
    Stop();
  } else {
    start_ms_ = now_ms;
    if (settings_.repeat == Repeat::PingPong) settings_.reverse = !settings_.reverse;
  }
  // Last, and from a copy: the owner may start the animation again here, or destroy it.
  if (const std::function<void()> on_end = settings_.on_end) on_end();
}

}  // namespace ovi
