// What the benchmarks share.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

namespace ovi::tools {

// The best of many runs: other work on the machine only ever adds time.
inline double Milliseconds(const std::function<void()>& work) {
  constexpr int kRuns = 60;
  std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

inline const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace ovi::tools
