// Sources of colour that vary from pixel to pixel.
#pragma once

#include <array>
#include <span>

#include "gui/kit/bitmap.h"
#include "gui/kit/paint.h"

namespace ovi::kit {

class Shader {
 public:
  // The colours of the target's pixels from (x, y) rightwards.
  virtual void Shade(int x, int y, std::span<Pixel> out) = 0;

 protected:
  ~Shader() = default;
};

class GradientShader final : public Shader {
 public:
  // `to_gradient` leads from the target's pixels to the coordinates that the gradient is given in.
  GradientShader(const RadialGradient& gradient, const Transform& to_gradient);
  void Shade(int x, int y, std::span<Pixel> out) override;

 private:
  RadialGradient gradient_;
  Transform to_unit_circle_;
};

// Samples a part of a bitmap bilinearly; beyond that part its edge repeats.
class BitmapShader final : public Shader {
 public:
  BitmapShader(const Bitmap& bitmap, const IntRect& source, const Transform& to_bitmap)
      : bitmap_(bitmap), source_(source), to_bitmap_(to_bitmap) {}
  void Shade(int x, int y, std::span<Pixel> out) override;

 private:
  const Bitmap& bitmap_;
  IntRect source_;
  Transform to_bitmap_;
};

// The same for an upright bitmap, several times faster: each of its rows is stretched only once, and a row of the
// target is a mix of two of those. Every row is stretched alike, so the columns are worked out only once.
class StretchShader final : public Shader {
 public:
  // Only the columns of `area` may be asked for.
  StretchShader(const Bitmap& bitmap, const IntRect& source, const Transform& to_bitmap, const IntRect& area);
  void Shade(int x, int y, std::span<Pixel> out) override;

 private:
  // The rows of `columns_`: for each column of the area, the two source columns beside it and their weights, spread.
  enum ColumnRow { kBefore, kAfter, kBeforeWeight, kAfterWeight, kColumnRows };
  // The rows of `rows_`: the last even and the last odd source row that were stretched, then, while one is stretched,
  // its pixels in the two columns beside each column of the area.
  enum RowSlot { kEven, kOdd, kBefores, kAfters, kRowSlots };

  const Pixel* StretchedRow(int source_row);

  const Bitmap& bitmap_;
  IntRect source_;
  Transform to_bitmap_;
  int left_;
  Raster<uint32_t> columns_;
  // How many columns, from the left, have their two source columns side by side: all but those past the picture's
  // right edge, where it repeats.
  int paired_columns_ = 0;
  Bitmap rows_;
  // Which source rows the even and the odd row hold.
  std::array<int, 2> row_numbers_{-1, -1};
};

}  // namespace ovi::kit
