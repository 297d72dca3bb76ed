/*
 * Runs the background work on a real thread but lets only one side run at a time: a turn flag
 * under a mutex passes control between it and the test. RunFor sets the time to pause at and gives
 * the turn away; the work gets it back to the test from PassTime, once virtual time has reached
 * that point. Time moves only through PassTime and SpendTime, never by the host's clock.
 */
#include "tests/bed/scheduler.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "tests/bed/internal.h"

namespace ovi::bed {
namespace {

// Eight times the firmware's, since the sanitizers' frames are that much larger.
constexpr size_t kStackSize = size_t{1024} * 1024;
constexpr Duration kStep = Milliseconds(10);
constexpr Duration kLongestForegroundWait = Seconds(3600);

struct Scheduler {
  std::mutex mutex;
  std::condition_variable turn_changed;
  bool background_has_turn = false;
  // Nonempty from Start until the work returns; Finished and RunFor go by it.
  std::function<void()> work;
  bool stopped = false;
  std::optional<efi::ResetType> reset;
  pthread_t thread{};
  uint64_t now = 0;
  uint64_t pause_at = 0;
  uint64_t foreground_waited = 0;

  void GiveTurn(bool to_background) {
    const std::lock_guard lock(mutex);
    background_has_turn = to_background;
    turn_changed.notify_all();
  }
  void AwaitTurn(bool of_background) {
    std::unique_lock lock(mutex);
    turn_changed.wait(lock, [&] { return background_has_turn == of_background; });
  }
  // The caller sleeps until the other side hands the turn back. The mutex in that exchange also
  // makes one side's writes to the other fields visible to the other.
  void Switch(bool to_background) {
    GiveTurn(to_background);
    AwaitTurn(!to_background);
  }
};

Scheduler& TheScheduler() { return Lasting<Scheduler>(); }

void* RunInBackground(void*) {
  Scheduler& scheduler = TheScheduler();
  scheduler.AwaitTurn(true);
  scheduler.work();
  // Cleared before the turn is given up, so that RunFor finds the work finished and joins the
  // thread.
  scheduler.work = nullptr;
  scheduler.GiveTurn(false);
  return nullptr;
}

// Goes in steps so that timers fire close to their time: from 0 to 25 ms it stops at 10, 20 and
// 25. The body runs at least once, so even a wait of zero fires due timers and can pause.
void PassTime(uint64_t until) {
  Scheduler& scheduler = TheScheduler();
  do {
    // The lower bound keeps time from running backwards when SpendTime has already passed `until`.
    scheduler.now = std::clamp(until, scheduler.now, scheduler.now + kStep.hundreds_of_nanoseconds);
    FireDueTimers();
    if (scheduler.background_has_turn && scheduler.now >= scheduler.pause_at) scheduler.Switch(false);
  } while (scheduler.now < until);
}

}  // namespace

void Start(std::function<void()> work) {
  Scheduler& scheduler = TheScheduler();
  if (scheduler.work) Misuse("the earlier background work has not finished");
  scheduler.work = std::move(work);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackSize);
  if (pthread_create(&scheduler.thread, &attributes, RunInBackground, nullptr) != 0) Misuse("no thread");
  pthread_attr_destroy(&attributes);
  RunFor({});
}

void RunFor(Duration time) {
  Scheduler& scheduler = TheScheduler();
  scheduler.pause_at = scheduler.now + time.hundreds_of_nanoseconds;
  if (scheduler.work && !scheduler.stopped) {
    scheduler.Switch(true);
    // The sanitizer miscounts the heap while a thread is ending.
    if (!scheduler.work) pthread_join(scheduler.thread, nullptr);
  }
  // Work that ended early leaves the rest of the time to pass here. On a stopped machine neither
  // branch runs and time stands still.
  if (!scheduler.work) PassTime(scheduler.pause_at);
}

bool RunUntil(const std::function<bool()>& condition, Duration limit) {
  const uint64_t end = TheScheduler().now + limit.hundreds_of_nanoseconds;
  while (!condition()) {
    if (TheScheduler().stopped || TheScheduler().now >= end) return false;
    RunFor(kStep);
  }
  return true;
}

bool Finished() { return !TheScheduler().work; }
std::optional<efi::ResetType> ResetSeen() { return TheScheduler().reset; }
bool Halted() { return TheScheduler().stopped && !TheScheduler().reset; }
Duration Now() { return {TheScheduler().now}; }

void ForgetWaits() { TheScheduler().foreground_waited = 0; }

// Moves the clock without firing timers or giving up the turn; what falls due meanwhile waits for
// the next PassTime.
void SpendTime(uint64_t microseconds) { TheScheduler().now += Microseconds(microseconds).hundreds_of_nanoseconds; }

void Idle(Duration time) {
  Scheduler& scheduler = TheScheduler();
  if (!scheduler.background_has_turn) {
    scheduler.foreground_waited += time.hundreds_of_nanoseconds;
    if (Duration{scheduler.foreground_waited} > kLongestForegroundWait) Misuse("endless wait: run it with Start");
  }
  PassTime(scheduler.now + time.hundreds_of_nanoseconds);
}

void StopMachine(std::optional<efi::ResetType> reset) {
  Scheduler& scheduler = TheScheduler();
  if (!scheduler.background_has_turn) Misuse("reset or halt on the test's own thread: run it with Start");
  scheduler.stopped = true;
  scheduler.reset = reset;
  // Never returns to the caller, whose code must not go on after a reset. RunFor gives no more
  // turns once `stopped` is set.
  for (;;) scheduler.Switch(false);
}

}  // namespace ovi::bed
