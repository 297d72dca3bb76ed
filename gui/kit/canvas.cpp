/*
 * Turns drawing calls into brush fills or, for unscaled pictures, direct row copies and blends.
 * Shapes become paths in target pixels, sharp upright rectangles skip the path, and text is placed
 * from glyph masks or outlines. The transform and clip in state_ steer them all, and Save and
 * Restore keep copies of it. Clip masks sit in a stack of their own, of which the state holds only
 * the length.
 */
#include "gui/kit/canvas.h"

#include "gui/kit/blend.h"
#include "gui/kit/brush.h"
#include "gui/kit/glyph_cache.h"
#include "gui/kit/path.h"

namespace ovi::kit {
namespace {

constexpr int kMaxBlurRadius = 100;

// How much the transform magnifies lengths; exact unless it stretches unevenly.
float Magnification(const Transform& transform) {
  if (transform.IsTranslation()) return 1;
  // The mean of the lengths that the two unit vectors take on: scaling by 2 and 4 gives 3.
  return (Length({transform.xx, transform.yx}) + Length({transform.xy, transform.yy})) / 2;
}

Rect SquareAround(Point center, float side) {
  return Rect::FromXYWH(center.x - side / 2, center.y - side / 2, side, side);
}

// The path that composes the screen: no filter, no mask, pixel onto pixel.
void BlendUnscaled(Bitmap& target, const IntRect& area, const Bitmap& bitmap, int dx, int dy, uint8_t alpha) {
  // dx and dy are where the bitmap's own corner falls on the target, so target column x reads
  // bitmap column x - dx.
  if (area.empty()) return;
  const bool copy = bitmap.opaque() && alpha == kOpaque;
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel* to = target.Row(y) + area.left;
    const Pixel* from = bitmap.Row(y - dy) + (area.left - dx);
    copy ? CopyRow(to, area.width(), from) : BlendRow(to, area.width(), from, alpha);
  }
}

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(target), state_{{}, target.bounds()} {}

Canvas::~Canvas() = default;

void Canvas::Save() { saved_.push_back(state_); }

void Canvas::Restore() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
  // Drops the masks that were added since the matching Save.
  clip_masks_.resize(state_.clip_mask_count);
}

// The new step is multiplied in on the right and so acts on points first: after Translate(10, 0),
// Scale(2, 2) takes x = 3 to 16.
void Canvas::Translate(float dx, float dy) { state_.transform = state_.transform * Transform::Translation(dx, dy); }

void Canvas::Scale(float sx, float sy) { state_.transform = state_.transform * Transform::Scaling(sx, sy); }

void Canvas::Rotate(float degrees, Point pivot) {
  state_.transform = state_.transform * Transform::Rotation(degrees, pivot);
}

void Canvas::ClipRect(const Rect& rect) {
  if (rect.empty() || !state_.transform.KeepsAxes()) return ClipPath(Path().AddRoundRect(rect, 0));
  // Only the bounds shrink. A mask already in force stays as it is and may now reach beyond them.
  state_.clip_bounds = state_.clip_bounds.Intersection(Round(state_.transform.MapBounds(rect)));
}

void Canvas::ClipPath(const Path& path) {
  const Path placed = path.Transformed(state_.transform);
  Mask mask = RenderMask(placed, state_.clip_bounds.Intersection(RoundOut(placed.Bounds())), true);
  // The outer mask covers each pixel read here, as the clip bounds were set to its area and have
  // only shrunk since.
  if (const Mask* outer = CurrentClip().mask) {
    for (int y = mask.area.top; y < mask.area.bottom; ++y) {
      for (int x = mask.area.left; x < mask.area.right; ++x) {
        *mask.At(x, y) = MultiplyAlpha(*mask.At(x, y), *outer->At(x, y));
      }
    }
  }
  state_.clip_bounds = mask.area;
  clip_masks_.push_back(std::move(mask));
  state_.clip_mask_count = clip_masks_.size();
}

void Canvas::DrawColor(Color color) {
  Brush(target_, CurrentClip(), {.color = color}, state_.transform).FillRect(state_.clip_bounds);
}

void Canvas::DrawPoint(Point point, const Paint& paint) { FillRect(SquareAround(point, StrokeWidth(paint)), paint); }

void Canvas::DrawLine(Point from, Point to, const Paint& paint) {
  const float width = StrokeWidth(paint);
  const Rect ends{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
  // A level line has no height, so the negative inset adds half the width on each side: at y = 5
  // and width 2 it fills 4 to 6.
  if (from.y == to.y) return FillRect(ends.Inset(0, -width / 2), paint);
  if (from.x == to.x) return FillRect(ends.Inset(-width / 2, 0), paint);
  DrawPath(Path().AddBand(from, to, width), paint);
}

void Canvas::DrawPolyline(std::span<const Point> points, const Paint& paint) {
  const float width = StrokeWidth(paint);
  // The notch between two thin segments is too small to see.
  const bool needs_joins = width * Magnification(state_.transform) > 1;
  Path path;
  for (size_t i = 1; i < points.size(); ++i) {
    path.AddBand(points[i - 1], points[i], width);
    // A square with a radius of half its side is a circle. Only inner points get one, so the two
    // ends stay square: of four points, the second and third.
    if (needs_joins && i + 1 < points.size()) path.AddRoundRect(SquareAround(points[i], width), width / 2);
  }
  DrawPath(path, paint);
}

void Canvas::DrawRect(const Rect& rect, const Paint& paint) { DrawRoundRect(rect, 0, paint); }

void Canvas::DrawRoundRect(const Rect& rect, float radius, const Paint& paint) {
  if (paint.style == PaintStyle::Fill) {
    return radius > 0 ? DrawPath(Path().AddRoundRect(rect, radius), paint) : FillRect(rect, paint);
  }
  const float half = StrokeWidth(paint) / 2;
  Rect outer = rect.Inset(-half, -half);
  Rect inner = rect.Inset(half, half);
  if (!paint.anti_alias && state_.transform.IsTranslation()) {
    // A sharp stroke that straddles two pixels takes the one to the right and below, as a line does.
    outer = ToRect(Round(outer));
    inner = ToRect(Round(inner));
  }
  Path frame;
  frame.AddRoundRect(outer, radius > 0 ? radius + half : 0);
  // Runs the other way round from the outer outline, which leaves the inside as a hole.
  frame.AddRoundRect(inner, radius - half, Path::Direction::CounterClockwise);
  DrawPath(frame, paint);
}

void Canvas::DrawPath(const Path& path, const Paint& paint) {
  FillDevicePath(path.Transformed(state_.transform), paint);
}

void Canvas::DrawBitmap(const Bitmap& bitmap, Point top_left, const Paint& paint) {
  DrawBitmapRect(bitmap, ToRect(bitmap.bounds()).Offset(top_left.x, top_left.y), paint);
}

void Canvas::DrawBitmapRect(const Bitmap& bitmap, const Rect& destination, const Paint& paint) {
  DrawBitmapRect(bitmap, bitmap.bounds(), destination, paint);
}

void Canvas::DrawBitmapRect(const Bitmap& bitmap, const IntRect& source, const Rect& destination, const Paint& paint) {
  // Only this part has pixels to draw, but the scale is still taken from the whole source. Drawing
  // columns 0 to 20 of a bitmap 10 wide into 20 pixels is unscaled and fills the left half.
  const IntRect present = source.Intersection(bitmap.bounds());
  if (present.empty() || destination.empty()) return;
  const Clip clip = CurrentClip();

  // An upright picture is aligned to whole pixels, which keeps it sharp.
  const bool upright = state_.transform.KeepsAxes() && state_.transform.xx > 0 && state_.transform.yy > 0;
  const IntRect aligned = Round(state_.transform.MapBounds(destination));
  const bool unscaled = upright && aligned.width() == source.width() && aligned.height() == source.height();
  // The direct path knows nothing of masks or colour matrices; the paint's alpha is all it can
  // apply.
  if (unscaled && !clip.mask && !paint.color_matrix) {
    const int dx = aligned.left - source.left;
    const int dy = aligned.top - source.top;
    return BlendUnscaled(target_, present.Offset(dx, dy).Intersection(clip.bounds), bitmap, dx, dy,
                         AlphaOf(paint.color));
  }

  const Rect from = ToRect(source);
  const Rect to = upright ? ToRect(aligned) : destination;
  // Read from right to left: the source's corner moves to the origin, is scaled to the
  // destination's size and moves into place. An upright destination is already in target pixels,
  // so the canvas transform must not act on it again.
  const Transform placement = (upright ? Transform{} : state_.transform) * Transform::Translation(to.left, to.top) *
                              Transform::Scaling(to.width() / from.width(), to.height() / from.height()) *
                              Transform::Translation(-from.left, -from.top);
  const std::optional<Transform> to_bitmap = placement.Inverse();
  // An upright destination that rounds to no width or height gives a scale of zero, and nothing is
  // drawn.
  if (!to_bitmap) return;
  if (upright) {
    const IntRect area = Round(placement.MapBounds(ToRect(present))).Intersection(clip.bounds);
    StretchShader shader(bitmap, present, *to_bitmap, area);
    return Brush(target_, clip, paint, shader).FillRect(area);
  }
  BitmapShader shader(bitmap, present, *to_bitmap);
  Brush brush(target_, clip, paint, shader);
  // The outline is laid out in bitmap coordinates and mapped by the same placement that the shader
  // inverts, so edges and pixels agree.
  RasterizePath(Path().AddRoundRect(ToRect(present), 0).Transformed(placement), clip.bounds, true, brush);
}

void Canvas::DrawText(std::u16string_view text, Point origin, const Paint& paint) {
  if (!paint.typeface) return;
  if (paint.text_align != TextAlign::Left) {
    // Done before the transform, in the units of the origin: text 60 wide at x = 100 starts at 70
    // if centred, otherwise at 40.
    origin.x -= FixedToFloat(MeasureText(text, paint)) / (paint.text_align == TextAlign::Center ? 2 : 1);
  }
  GlyphSet& glyphs = paint.typeface->glyphs().AtSize(paint.text_size);

  // The glyph masks serve only text that is merely moved. Turned, scaled or blurred text is filled
  // from its outlines, one glyph at a time.
  if (!state_.transform.IsTranslation() || paint.blur.radius > 0) {
    Paint smooth = paint;
    smooth.anti_alias = true;
    while (!text.empty()) {
      const char32_t code_point = TakeCodePoint(text);
      const Transform placement = state_.transform * Transform::Translation(origin.x, origin.y);
      FillDevicePath(glyphs.Outline(code_point).Transformed(placement), smooth);
      origin.x += FixedToFloat(glyphs.Advance(code_point));
    }
    return;
  }

  Brush brush(target_, CurrentClip(), paint, state_.transform);
  const Point start = state_.transform.Map(origin);
  const int left = Floor(start.x);
  const int baseline = Round(start.y);
  // The pen keeps the fraction of the starting point, while the baseline is rounded to a whole
  // pixel. A start of 10.25 becomes 10 whole units and a quarter.
  Fixed pen = left * kFixedOne + Round((start.x - static_cast<float>(left)) * kFixedOne);
  // Text that runs past the largest coordinate is cut off, which also bounds how far the pen can
  // grow.
  while (!text.empty() && pen < kMaxCoordinate * kFixedOne) {
    const GlyphSet::Placed glyph = glyphs.Place(TakeCodePoint(text), pen);
    brush.FillMask(glyph.mask, glyph.x, baseline);
    pen += glyph.advance;
  }
}

// The mask pointer leads into clip_masks_, so the result must not be kept across a ClipPath or
// Restore.
Clip Canvas::CurrentClip() const { return {state_.clip_bounds, clip_masks_.empty() ? nullptr : &clip_masks_.back()}; }

float Canvas::StrokeWidth(const Paint& paint) const {
  if (paint.stroke_width > 0) return paint.stroke_width;
  const float magnification = Magnification(state_.transform);
  // Without a width, a stroke is one target pixel wide: at a magnification of 4 it is 0.25 here. A
  // transform that flattens everything gives 0 instead of a division by zero.
  return magnification > 0 ? 1 / magnification : 0;
}

void Canvas::FillRect(const Rect& rect, const Paint& paint) {
  if (rect.empty()) return;
  const Rect placed = state_.transform.MapBounds(rect);
  const IntRect aligned = Round(placed);
  // Blurred edges, and smoothed ones that fall between pixels, need a path. So does a turned
  // rectangle, since MapBounds gives only the box around it.
  const bool sharp = !(paint.blur.radius > 0) && (!paint.anti_alias || ToRect(aligned) == placed);
  if (!sharp || !state_.transform.KeepsAxes()) return DrawPath(Path().AddRoundRect(rect, 0), paint);
  Brush(target_, CurrentClip(), paint, state_.transform).FillRect(aligned);
}

void Canvas::FillDevicePath(const Path& path, const Paint& paint) {
  Brush brush(target_, CurrentClip(), paint, state_.transform);
  // The blur grows with the drawing: a radius of 3 at a magnification of 2 is 6 pixels.
  const int radius = std::min(Ceil(paint.blur.radius * Magnification(state_.transform)), kMaxBlurRadius);
  if (radius <= 0) return RasterizePath(path, state_.clip_bounds, paint.anti_alias, brush);

  // What lies just outside the clip still bleeds into it.
  const IntRect area = RoundOut(path.Bounds()).Inset(-radius, -radius);
  // With a radius of 6 and a clip that starts at 50, the mask may start at 44. FillMask cuts the
  // result back to the clip.
  const Mask sharp = RenderMask(path, area.Intersection(state_.clip_bounds.Inset(-radius, -radius)), paint.anti_alias);
  brush.FillMask(BlurMask(sharp, radius, paint.blur.style), 0, 0);
}

}  // namespace ovi::kit
