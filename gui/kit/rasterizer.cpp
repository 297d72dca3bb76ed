#include "gui/kit/rasterizer.h"

#include <array>
#include <vector>

#include "gui/kit/freetype.h"

namespace ovi::kit {
namespace {

// FreeType's outlines count in 1/64 pixel.
constexpr float kSubpixels = 64;

// Room for `count` values, on the stack when they are few: a glyph or the edge of a control has a few dozen points,
// and only a long line takes memory of its own.
template <typename T>
class Scratch {
 public:
  explicit Scratch(size_t count) {
    if (count > kOnStack) spilled_.resize(count);
  }

  T* data() { return spilled_.empty() ? on_stack_.data() : spilled_.data(); }

 private:
  static constexpr size_t kOnStack = 128;
  std::array<T, kOnStack> on_stack_;
  std::vector<T> spilled_;
};

// A path in the form that FreeType's rasteriser reads.
class Outline {
 public:
  // The rasteriser reports 16-bit positions, so it works relative to the area's corner. The path is moved right by
  // `shift` on the way, exactly as Transformed would move it: adding zero changes no position.
  Outline(const Path& path, const IntRect& area, float shift)
      : points_(path.nodes().size()), tags_(path.nodes().size()), contour_ends_(path.nodes().size()) {
    const Rect origin = ToRect(area);
    FT_Vector* points = points_.data();
    Tag* tags = tags_.data();
    ContourEnd* contour_ends = contour_ends_.data();
    for (const auto& [point, kind] : path.nodes()) {
      if (kind == Path::NodeKind::Start || contours_ == 0) ++contours_;
      contour_ends[contours_ - 1] = static_cast<ContourEnd>(count_);
      const float x = point.x + shift;
      points[count_] = {Round((x - origin.left) * kSubpixels), Round((point.y - origin.top) * kSubpixels)};
      tags[count_] = TagOf(kind);
      ++count_;
    }
  }

  FT_Outline View() {
    FT_Outline outline{};
    outline.n_contours = static_cast<decltype(outline.n_contours)>(contours_);
    outline.n_points = static_cast<decltype(outline.n_points)>(count_);
    outline.points = points_.data();
    outline.tags = tags_.data();
    outline.contours = contour_ends_.data();
    return outline;
  }

 private:
  using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;
  using ContourEnd = std::remove_pointer_t<decltype(FT_Outline::contours)>;

  static Tag TagOf(Path::NodeKind kind) {
    if (kind == Path::NodeKind::QuadControl) return FT_CURVE_TAG_CONIC;
    return kind == Path::NodeKind::CubicControl ? FT_CURVE_TAG_CUBIC : FT_CURVE_TAG_ON;
  }

  Scratch<FT_Vector> points_;
  Scratch<Tag> tags_;
  Scratch<ContourEnd> contour_ends_;
  size_t count_ = 0;
  size_t contours_ = 0;
};

struct SpanRoute {
  IntRect area;
  bool anti_alias;
  SpanSink& sink;
};

void ForwardSpans(int y, int count, const FT_Span* spans, void* context) {
  const auto& route = *static_cast<const SpanRoute*>(context);
  for (const FT_Span& span : std::span(spans, static_cast<size_t>(count))) {
    if (!route.anti_alias && span.coverage <= kOpaque / 2) continue;
    route.sink.FillSpan(route.area.left + span.x, route.area.top + y, span.len,
                        route.anti_alias ? span.coverage : kOpaque);
  }
}

class MaskWriter final : public SpanSink {
 public:
  explicit MaskWriter(Mask& mask) : mask_(mask) {}
  void FillSpan(int x, int y, int count, uint8_t coverage) override { std::fill_n(mask_.At(x, y), count, coverage); }

 private:
  Mask& mask_;
};

// The area lies within what the path covers once moved, which each caller has reckoned already: the bounds of a path
// take a pass over all of its points.
void RenderWithin(const Path& path, float shift, const IntRect& area, FT_Raster_Params& params) {
  if (area.empty() || path.nodes().size() > FT_OUTLINE_POINTS_MAX) return;
  Outline outline(path, area, shift);
  FT_Outline view = outline.View();
  FT_Outline_Render(FreeTypeLibrary(), &view, &params);
}

void RasterizeWithin(const Path& path, float shift, const IntRect& area, bool anti_alias, SpanSink& sink) {
  SpanRoute route{area, anti_alias, sink};
  FT_Raster_Params params{};
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.gray_spans = ForwardSpans;
  params.user = &route;
  params.clip_box = {0, 0, area.width(), area.height()};
  RenderWithin(path, shift, area, params);
}

// The same coverage as the spans would bring, written by the rasteriser straight into the mask's cells over the area:
// a glyph's spans are mostly a pixel long, and each would cost a virtual call and a call of memset.
void RasterizeIntoMask(const Path& path, float shift, const IntRect& area, Mask& mask) {
  if (area.empty()) return;
  FT_Bitmap cells{};
  cells.rows = static_cast<unsigned>(area.height());
  cells.width = static_cast<unsigned>(area.width());
  // Rows downwards, as the mask holds them and the outline counts them.
  cells.pitch = -mask.coverage.width();
  cells.buffer = mask.At(area.left, area.top);
  cells.num_grays = kOpaque + 1;
  cells.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Raster_Params params{};
  params.target = &cells;
  params.flags = FT_RASTER_FLAG_AA;
  RenderWithin(path, shift, area, params);
}

}  // namespace

void RasterizePath(const Path& path, const IntRect& area, bool anti_alias, SpanSink& sink) {
  RasterizeWithin(path, 0, area.Intersection(RoundOut(path.Bounds())), anti_alias, sink);
}

Mask RenderMask(const Path& path, const IntRect& area, bool anti_alias) {
  Mask mask(area);
  const IntRect covered = mask.area.Intersection(RoundOut(path.Bounds()));
  if (anti_alias) {
    RasterizeIntoMask(path, 0, covered, mask);
  } else {
    MaskWriter writer(mask);
    RasterizeWithin(path, 0, covered, false, writer);
  }
  return mask;
}

Mask RenderShiftedMask(const Path& path, float shift) {
  Mask mask(RoundOut(path.Bounds().Offset(shift, 0)));
  RasterizeIntoMask(path, shift, mask.area, mask);
  return mask;
}

}  // namespace ovi::kit
