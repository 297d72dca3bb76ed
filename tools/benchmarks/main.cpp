// benchmarks GROUP: prints that group's figures for tools/bench. Without an argument it lists the groups.
#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string_view>

#include "tests/bed/display.h"
#include "tests/bed/faults.h"
#include "tools/benchmarks/benchmarks.h"

namespace ovi::bench {
namespace {

struct Group {
  std::string_view name;
  void (*measure)();
};
constexpr Group kGroups[] = {{"forms", MeasureForms},         {"kit", MeasureKit},
                             {"framework", MeasureFramework}, {"advanced-page", MeasureAdvancedPage},
                             {"long-form", MeasureLongForm},  {"download", MeasureDownload}};

size_t heap_allocations = 0;

double ProcessorMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The tests' fixtures tell GoogleTest when they lose their way, and the figures are then worthless.
bool Measure(const Group& group) {
  // Firmware has no page faults to pay for, so freed memory is not handed back to the host.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  group.measure();
  return !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

}  // namespace

void Report(const std::string& figure, double value, const char* unit, std::optional<double> goal) {
  std::printf("figure\t%s\t%f\t%s\t%s\n", figure.c_str(), value, unit, goal ? std::to_string(*goal).c_str() : "");
}

double TimeOnce(const std::function<void()>& work) {
  const double start = ProcessorMilliseconds();
  work();
  return ProcessorMilliseconds() - start;
}

double BestTime(const std::function<void()>& work, int runs) {
  double best = TimeOnce(work);
  while (--runs > 0) best = std::min(best, TimeOnce(work));
  return best;
}

std::array<double, 2> BestTimesTakingTurns(const std::array<Contender, 2>& contenders, int turns, int runs_per_turn) {
  std::array best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  for (int turn = 0; turn < turns; ++turn) {
    for (size_t which = 0; which < contenders.size(); ++which) {
      contenders[which].prepare();
      best[which] = std::min(best[which], BestTime(contenders[which].work, runs_per_turn));
    }
  }
  return best;
}

size_t AllocationCount() { return heap_allocations + bed::CallCount(bed::Call::AllocatePool); }

double FlushedPercent(const std::function<void()>& work) {
  const uint64_t before = bed::PixelsFlushed();
  work();
  return 100.0 * (bed::PixelsFlushed() - before) / bed::Screen().pixels.size();
}

}  // namespace ovi::bench

[[gnu::noinline]] void* operator new(size_t size) {
  ++ovi::bench::heap_allocations;
  void* block = std::malloc(size);
  if (!block) std::abort();
  return block;
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }

// Without a group it lists them; tools/bench is the way to call it.
int main(int argc, char** argv) {
  constexpr char kUsage[] = "usage: benchmarks [GROUP]";
  const std::string_view wanted = argc == 2 ? argv[1] : "";
  if (wanted == "-h" || wanted == "--help") {
    std::puts(kUsage);
    return EXIT_SUCCESS;
  }
  for (const ovi::bench::Group& group : ovi::bench::kGroups) {
    if (argc == 1) {
      std::puts(group.name.data());
    } else if (group.name == wanted) {
      const bool measured = Measure(group);
      // As in the firmware, static objects are never destroyed.
      std::fflush(stdout);
      std::_Exit(measured ? EXIT_SUCCESS : EXIT_FAILURE);
    }
  }
  if (argc == 1) return EXIT_SUCCESS;
  std::fprintf(stderr, "there is no group '%.*s'\n%s\n", static_cast<int>(wanted.size()), wanted.data(), kUsage);
  return EXIT_FAILURE;
}
