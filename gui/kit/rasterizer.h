#pragma once

#include <cstdint>

#include "gui/kit/mask.h"
#include "gui/kit/path.h"

namespace ovi::kit {

class SpanSink {
 public:
  // `count` pixels from (x, y) rightwards, all covered alike.
  virtual void FillSpan(int x, int y, int count, uint8_t coverage) = 0;

 protected:
  ~SpanSink() = default;
};

// Reports what the path, given in pixels, covers of the area. Without anti-aliasing a pixel is in or out.
void RasterizePath(const Path& path, const IntRect& area, bool anti_alias, SpanSink& sink);

Mask RenderMask(const Path& path, const IntRect& area, bool anti_alias);
// All that the path covers once moved right by `shift`, anti-aliased, as if it had been moved first; a glyph is drawn
// at a few such phases of its pen position, which need no copies of its outline then.
Mask RenderShiftedMask(const Path& path, float shift);

}  // namespace ovi::kit
