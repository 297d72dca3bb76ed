#include "gui/framework/dirty_region.h"

namespace ovi {

void DirtyRegion::Add(kit::IntRect rect) {
  rect = rect.Intersection(screen_);
  if (rect.empty()) return;
  for (size_t i = 0; i < count_;) {
    if (rects_[i].Contains(rect)) return;
    if (!rects_[i].Intersects(rect)) {
      ++i;
      continue;
    }
    // The union may reach rectangles that have been passed already.
    rect = rect.Union(rects_[i]);
    rects_[i] = rects_[--count_];
    i = 0;
  }
  if (count_ == kMaxRects) {
    count_ = 0;
    rect = screen_;
  }
  rects_[count_++] = rect;
}

}  // namespace ovi
