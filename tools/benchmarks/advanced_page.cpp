// Times the whole driver under the user's keys. A key's time includes the passes and frames of the next 60 ms.
#include <algorithm>

#include "base/format.h"
#include "gui/frontend/advanced/advanced_frame.h"
#include "tests/gui/frontend/advanced_fixture.h"
#include "tests/gui/frontend/sample_forms.h"
#include "tools/benchmarks/benchmarks.h"

namespace ovi::bench {
namespace {

using efi::ScanCode;

constexpr double kFocusMoveGoalMs = 2;
constexpr double kFocusFlushGoalPercent = 20;
// Opening a form of any length fits in a frame of 60 Hz; a step or a tab change in a quarter of one.
constexpr double kOpeningGoalMs = 16;
constexpr double kStepGoalMs = 4;
constexpr double kPoolGoalMb = 128;
constexpr int kLongFormRows = 500;

// The median, which leaves out the steps that meet a tick of the clock or of the hardware monitor.
double Typical(const std::function<double()>& sample) {
  std::vector<double> samples(41);
  std::generate(samples.begin(), samples.end(), sample);
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

double KeyTime(bed::Key key) {
  return TimeOnce([key] { bed::Press(key); });
}

void MeasureFocusMoves() {
  bed::OpenTab(u"Overclocking");
  bool down = false;
  const auto move = [&down] {
    const std::u16string before = bed::FocusedPrompt();
    down = !down;
    const double time = KeyTime(down ? ScanCode::Down : ScanCode::Up);
    EXPECT_TRUE(bed::FocusedPrompt() != before);
    return time;
  };
  Report("Focus move", Typical(move), "ms", kFocusMoveGoalMs);
  Report("Focus move, screen flushed", Typical([&] { return FlushedPercent(move); }), "%", kFocusFlushGoalPercent);
}

}  // namespace

void MeasureAdvancedPage() {
  bed::PowerOn();
  const size_t heap_before = bed::HeapBytes();
  bed::EnterSetup();

  double slowest = 0;
  size_t most_heap = 0;
  for (size_t left = bed::The<AdvancedPage>().item(advanced::Id::TabBar).children().size(); left > 0; --left) {
    const uint16_t before = bed::ShownFormId();
    slowest = std::max(slowest, KeyTime(ScanCode::Right));
    EXPECT_NE(bed::ShownFormId(), before);
    most_heap = std::max(most_heap, bed::HeapBytes());
    bed::Settle();
  }
  MeasureFocusMoves();
  Report("Tab change, the slowest first visit", slowest, "ms", kStepGoalMs);
  Report("Pool with every tab visited", (most_heap - heap_before) / 1e6, "MB", kPoolGoalMb);
}

void MeasureLongForm() {
  bed::PowerOn();
  static bed::SampleForms forms;
  forms.Write([](board::IfrBuilder& ifr) {
    for (uint16_t row = 1; row <= kLongFormRows; ++row) {
      board::QuestionSpec question = forms.Question(Format(u"Setting %d", row), row % bed::SampleForms::kSize);
      question.id = row;
      forms.Level(ifr, question);
    }
  });
  bed::EnterSetup();
  bed::OpenTab(u"Advanced");
  bed::MoveFocusTo(u"Sample");

  const double opening = KeyTime(efi::kCharEnter);
  bed::Settle();
  EXPECT_TRUE(bed::Shows(u"Setting 1"));
  Report("Form of 500 rows, opening", opening, "ms", kOpeningGoalMs);

  bed::MoveFocusTo(u"Setting 50");
  EXPECT_FALSE(bed::Shows(u"Setting 1"));
  Report("Form of 500 rows, scroll step", Typical([] { return KeyTime(ScanCode::Down); }), "ms", kStepGoalMs);
}

}  // namespace ovi::bench
