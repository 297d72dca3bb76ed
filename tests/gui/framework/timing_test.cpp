// The clock, timers and animations.
#include "gui/framework/clock.h"
#include "tests/gui/gui_fixture.h"

namespace ovi {
namespace {

TEST(ClockTest, ConvertsWithoutOverflow) {
  constexpr uint64_t kFrequency = 3'700'000'000;
  constexpr uint64_t kYear = 365 * 24 * 3600;
  // The ticks times 1000 would be about 1.2e20, beyond 64 bits.
  EXPECT_EQ(ConvertTicks(kFrequency * kYear + kFrequency / 2, kFrequency, 1000), kYear * 1000 + 500);
  // This is less than a second, so taking out whole seconds first is not enough: the remainder
  // times a billion overflows as well.
  EXPECT_EQ(ConvertTicks(3ull << 38, 1ull << 40, 1'000'000'000), 750'000'000u);
  EXPECT_EQ(ConvertTicks(5, 0, 1000), 0u);
}

TEST(TimerTest, LateTicksAreMadeUpForAndTheRestIsCarriedOver) {
  TimerService service(1000);
  Timer every_tick(service), every_third(service);
  std::string log;
  every_tick.Start(1, [&] { log += "1"; });
  every_third.Start(3, [&] { log += "3"; });
  // A tick is 100 long: by 1350 three are due and 50 is left over, which lets the fourth come at
  // 1400. The sixth, at 1600, brings the second "3".
  service.RunDueTicks(1350);
  EXPECT_EQ(log, "1113");
  service.RunDueTicks(1400);
  every_tick.Stop();
  service.RunDueTicks(1600);
  EXPECT_EQ(log, "111313");
}

TEST(TimerTest, ACallbackMayDestroyTimersAndRunTheServiceAgain) {
  TimerService service(0);
  auto first = std::make_unique<Timer>(service);
  auto second = std::make_unique<Timer>(service);
  Timer third(service);
  std::string log;
  first->Start(1, [&] {
    first.reset();
    second.reset();
    // The inner run takes the second tick, so "third" is logged before "first"; the outer run then
    // finishes the first tick and has to pass over the destroyed second timer. The lambda still
    // uses its captures, so it must outlive its own timer.
    service.RunDueTicks(200);
    log += "first ";
  });
  second->Start(1, [&] { log += "second "; });
  third.Start(1, [&] { log += "third "; });
  service.RunDueTicks(200);
  EXPECT_EQ(log, "third first third ");
}

// Stepped by hand, so that each step is at a known time.
class AnimationTest : public bed::BedTest {
 protected:
  Animation::Settings Logged(Animation::Settings settings) {
    settings.duration_ms = 100;
    settings.on_step = [this](double value) { steps_.push_back(value); };
    settings.on_end = [this] { steps_.push_back(kEnd); };
    return settings;
  }
  std::vector<double> StepsAfter(std::initializer_list<uint64_t> pauses_ms) {
    for (const uint64_t pause : pauses_ms) {
      bed::Idle(Milliseconds(pause));
      manager_.Tick();
    }
    return std::exchange(steps_, {});
  }

  // Lies outside the 0 to 1 of the animated values, so it can't be taken for a step.
  static constexpr double kEnd = -1;
  AnimationManager manager_;
  std::vector<double> steps_;
};

TEST_F(AnimationTest, StepsFollowTheSettings) {
  using enum Animation::Repeat;
  const struct {
    Animation::Settings settings;
    std::vector<double> steps;
  } cases[] = {
      {{}, {0, 0.5, 1, kEnd}},
      {{.curve = EaseOutQuad}, {0, 0.75, 1, kEnd}},
      {{.curve = EaseInCubic, .reverse = true}, {1, 0.125, 0, kEnd}},
      {{.repeat = Always}, {0, 0.5, 1, kEnd, 0.25}},
      {{.repeat = PingPong}, {0, 0.5, 1, kEnd, 0.75}},
      {{.delay_ms = 50}, {0, 0.7, 0.95}},
  };
  for (const auto& each : cases) {
    Animation animation(manager_, Logged(each.settings));
    animation.Start();
    // The ticks come at 0, 50, 120 and 145 ms. A repeat starts anew at 120, not at 100, hence 0.25
    // at the last tick. Reverse turns the time before the curve is applied: halfway, EaseInCubic
    // gives 0.125, not 0.875.
    EXPECT_EQ(StepsAfter({0, 50, 70, 25}), each.steps);
  }
  EXPECT_FALSE(manager_.IsRunning());
}

TEST_F(AnimationTest, StoppedTimeDoesNotCount) {
  Animation animation(manager_, Logged({}));
  animation.Start();
  StepsAfter({25});
  animation.Stop();
  EXPECT_TRUE(StepsAfter({500}).empty());
  animation.Resume();
  EXPECT_EQ(StepsAfter({25}), std::vector{0.5});
}

TEST_F(AnimationTest, ItsEndMayStartItAgainOrDestroyIt) {
  std::unique_ptr<Animation> animation;
  int ends = 0;
  animation = std::make_unique<Animation>(
      manager_,
      Animation::Settings{.duration_ms = 10, .on_end = [&] { ++ends < 2 ? animation->Start() : animation.reset(); }});
  animation->Start();
  // The second end destroys the animation from within its own callback, and the third tick then
  // has to find nothing left to run.
  StepsAfter({10, 10, 10});
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace ovi
