#include "gui/framework/timer.h"

#include "gui/framework/view.h"

namespace ovi {

void TimerService::RunDueTicks(uint64_t now_ms) {
  // Each tick is accounted for before it runs, because a callback may start a modal loop that gets here again.
  while (last_tick_ms_ + kTickMs <= now_ms) {
    last_tick_ms_ += kTickMs;
    timers_.ForEach([](Timer& timer) { timer.Tick(); });
  }
}

void Timer::Start(int period_ticks, std::function<void()> callback) {
  callback_ = std::move(callback);
  period_ = countdown_ = period_ticks;
  if (period_ticks <= 0) return Stop();
  service_.timers_.Add(this);
}

void Timer::Stop() { service_.timers_.Remove(this); }

void Timer::Tick() {
  if (--countdown_ > 0) return;
  countdown_ = period_;
  // A copy, since the callback may destroy the timer.
  const std::function<void()> callback = callback_;
  callback();
}

ViewTimer::ViewTimer(TimerService& service, int period_ticks) : timer_(service) {
  timer_.Start(period_ticks, [this] {
    if (view_) view_->OnTimer();
  });
}

ViewTimer::~ViewTimer() = default;

void ViewTimer::SetView(View& view) { view_ = &view; }

}  // namespace ovi
