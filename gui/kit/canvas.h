#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "gui/kit/bitmap.h"
#include "gui/kit/geometry.h"
#include "gui/kit/paint.h"

namespace ovi::kit {

class Path;
struct Clip;
struct Mask;

// Draws into a bitmap, source over destination, through a transform and a clip.
class Canvas {
 public:
  // Saves the transform and the clip, and restores them at the end of the scope.
  class Scope {
   public:
    explicit Scope(Canvas& canvas) : canvas_(canvas) { canvas_.Save(); }
    ~Scope() { canvas_.Restore(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Canvas& canvas_;
  };

  // The bitmap must outlive the canvas and keep its size.
  explicit Canvas(Bitmap& target);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Save();
  void Restore();

  void Translate(float dx, float dy);
  void Scale(float sx, float sy);
  // Clockwise on the screen.
  void Rotate(float degrees, Point pivot);

  // Clips only ever narrow. An upright rectangle is rounded to whole pixels; any other edge is anti-aliased.
  void ClipRect(const Rect& rect);
  void ClipPath(const Path& path);

  // Blends the colour over everything inside the clip.
  void DrawColor(Color color);
  // A square as wide as the stroke.
  void DrawPoint(Point point, const Paint& paint);
  // Lines are always stroked, with square ends at their end points.
  void DrawLine(Point from, Point to, const Paint& paint);
  // Connected lines with round joins, drawn as one shape so that a translucent colour stays even.
  void DrawPolyline(std::span<const Point> points, const Paint& paint);
  // A stroke is centred on the outline: inset a one-pixel frame by 0.5 to keep it crisp.
  void DrawRect(const Rect& rect, const Paint& paint);
  void DrawRoundRect(const Rect& rect, float radius, const Paint& paint);
  // Always filled.
  void DrawPath(const Path& path, const Paint& paint);

  // Bitmaps take the paint's alpha and colour matrix. They are filtered when scaled or turned.
  void DrawBitmap(const Bitmap& bitmap, Point top_left, const Paint& paint = {});
  void DrawBitmapRect(const Bitmap& bitmap, const Rect& destination, const Paint& paint = {});
  void DrawBitmapRect(const Bitmap& bitmap, const IntRect& source, const Rect& destination, const Paint& paint = {});

  // One line, always anti-aliased. `origin` is on the baseline, at the end or middle that the paint's alignment names.
  void DrawText(std::u16string_view text, Point origin, const Paint& paint);

 private:
  struct State {
    Transform transform;
    IntRect clip_bounds;
    size_t clip_mask_count = 0;
  };

  Clip CurrentClip() const;
  float StrokeWidth(const Paint& paint) const;
  void FillRect(const Rect& rect, const Paint& paint);
  void FillDevicePath(const Path& path, const Paint& paint);

  Bitmap& target_;
  State state_;
  std::vector<State> saved_;
  // Each mask includes the ones before it, so only the last is applied.
  std::vector<Mask> clip_masks_;
};

}  // namespace ovi::kit
