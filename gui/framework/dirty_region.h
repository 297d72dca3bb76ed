#pragma once

#include <array>
#include <span>

#include "gui/kit/geometry.h"

namespace ovi {

// The parts of the screen that are out of date, as a short list of rectangles that do not overlap.
class DirtyRegion {
 public:
  static constexpr size_t kMaxRects = 40;

  explicit DirtyRegion(const kit::IntRect& screen) : screen_(screen) {}

  // Overlapping rectangles become their union. One too many turns the list into the whole screen.
  void Add(kit::IntRect rect);
  void Clear() { count_ = 0; }

  bool IsEmpty() const { return count_ == 0; }
  bool IsWholeScreen() const { return count_ == 1 && rects_[0] == screen_; }
  std::span<const kit::IntRect> GetRects() const { return {rects_.data(), count_}; }

 private:
  kit::IntRect screen_;
  std::array<kit::IntRect, kMaxRects> rects_;
  size_t count_ = 0;
};

}  // namespace ovi
