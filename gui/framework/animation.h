#pragma once

#include <cstdint>
#include <functional>

#include "gui/framework/active_list.h"

namespace ovi {

class Animation;

// Maps the share of the time that has passed to the share of the way, both from 0 to 1.
using EasingCurve = double (*)(double);

constexpr double EaseLinear(double t) { return t; }
constexpr double EaseOutQuad(double t) { return t * (2 - t); }
constexpr double EaseInCubic(double t) { return t * t * t; }

class AnimationManager {
 public:
  bool IsRunning() const { return !running_.empty(); }
  // Steps every running animation to the present.
  void Tick();

 private:
  friend class Animation;

  ActiveList<Animation> running_;
};

// Stops when it dies, so its callbacks may freely refer to the object that it is a member of.
class Animation {
 public:
  enum class Repeat : uint8_t { Never, Always, PingPong };

  struct Settings {
    uint32_t duration_ms = 0;
    EasingCurve curve = EaseLinear;
    Repeat repeat = Repeat::Never;
    bool reverse = false;
    uint32_t delay_ms = 0;
    std::function<void()> on_start{};
    // With the eased progress. A cycle's last step is exactly at its end.
    std::function<void(double)> on_step{};
    // After the last step of every cycle.
    std::function<void()> on_end{};
  };

  Animation(AnimationManager& manager, Settings settings);
  ~Animation() { Stop(); }
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  void SetDuration(uint32_t duration_ms) { settings_.duration_ms = duration_ms; }

  // From the beginning, also when it is running.
  void Start();
  // Where it is, without a last step or an end.
  void Stop();
  // From where Stop left it.
  void Resume();
  bool IsRunning() const { return running_; }

 private:
  friend class AnimationManager;

  void Advance(uint64_t now_ms);
  void Step(double share);
  void EndCycle(uint64_t now_ms);

  AnimationManager& manager_;
  Settings settings_;
  uint64_t start_ms_ = 0;
  uint64_t stop_ms_ = 0;
  bool running_ = false;
};

}  // namespace ovi
