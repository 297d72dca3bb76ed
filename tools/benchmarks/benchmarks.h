// The figures of tools/bench that are taken on the test bed.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace ovi::bench {

// Each powers the bed on for itself, and so needs a process of its own.
void MeasureForms();
void MeasureKit();
void MeasureFramework();
void MeasureAdvancedPage();
void MeasureLongForm();
void MeasureDownload();

// Hands one row to the table. The goal is an upper limit.
void Report(const std::string& figure, double value, const char* unit, std::optional<double> goal = std::nullopt);

// In milliseconds of processor time.
double TimeOnce(const std::function<void()>& work);
// Other work on the machine only ever adds time.
double BestTime(const std::function<void()>& work, int runs = 60);

// One of two sizes of the same work, with what makes it ready and is not timed.
struct Contender {
  std::function<void()> prepare;
  std::function<void()> work;
};
// The best time of each of the two. They take turns, so that a busy host slows both alike rather than whichever it
// happens to meet.
std::array<double, 2> BestTimesTakingTurns(const std::array<Contender, 2>& contenders, int turns, int runs_per_turn);

// Of the C++ heap and of the pool, which in the firmware are one.
size_t AllocationCount();

// The part of the screen that `work` sends to the display.
double FlushedPercent(const std::function<void()>& work);

}  // namespace ovi::bench
