// Periodic calls from the application's loops, counted in ticks of 100 ms.
#pragma once

#include <cstdint>
#include <functional>

#include "base/ref.h"
#include "gui/framework/active_list.h"

namespace ovi {

class Timer;
class View;

class TimerService {
 public:
  static constexpr uint64_t kTickMs = 100;
  static constexpr int kTicksPerSecond = 10;

  explicit TimerService(uint64_t now_ms) : last_tick_ms_(now_ms) {}

  // Makes up for every tick that has come due since the last call.
  void RunDueTicks(uint64_t now_ms);

 private:
  friend class Timer;

  ActiveList<Timer> timers_;
  uint64_t last_tick_ms_;
};

// Stops when it dies, so its callback may freely refer to the object that it is a member of.
class Timer {
 public:
  explicit Timer(TimerService& service) : service_(service) {}
  ~Timer() { Stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Replaces what was running. A period of 0 never fires.
  void Start(int period_ticks, std::function<void()> callback);
  void Stop();
  bool IsRunning() const { return service_.timers_.Contains(this); }

 private:
  friend class TimerService;

  void Tick();

  TimerService& service_;
  std::function<void()> callback_;
  int period_ = 0;
  int countdown_ = 0;
};

// A timer that calls View::OnTimer of whichever view it points at, for as long as that view lives.
class ViewTimer {
 public:
  ViewTimer(TimerService& service, int period_ticks);
  ~ViewTimer();

  // The countdown carries on.
  void SetView(View& view);

 private:
  Weak<View> view_;
  Timer timer_;
};

}  // namespace ovi
