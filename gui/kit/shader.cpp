/*
 * Colours runs of target pixels by mapping pixel centres back into a gradient or bitmap and mixing
 * what lies there. BitmapShader maps the start of a run and then steps through the source in fixed
 * point, with up to four source pixels behind each result. StretchShader resolves its columns in
 * the constructor; Shade then picks two source rows, and StretchedRow stretches a row only when
 * its slot holds another. Those slots live on between calls, so one StretchShader must not shade
 * on two threads at once.
 */
#include "gui/kit/shader.h"

#include "gui/kit/blend.h"

namespace ovi::kit {
namespace {

Point PixelCenter(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// Positions in a bitmap count in 1/65536 pixel.
constexpr int kFractionBits = 16;

// Splitting off the floor keeps the fraction precise and not negative: -0.25 becomes -1 and 0.75,
// so -65536 + 49152 = -16384.
int64_t ToPosition(float value) {
  const int whole = Floor(value);
  return (int64_t{whole} << kFractionBits) + Round((value - static_cast<float>(whole)) * (1 << kFractionBits));
}

// The two neighbouring rows or columns at a position, and the weight of the second.
struct Taps {
  // Clamping repeats the edge: at the last row or column both taps fall on it with weight 0. The
  // cast keeps the top eight bits of the fraction, so 1.75 gives 1, 2 and 192. The range must not
  // be empty, as clamp needs ordered bounds.
  Taps(int64_t position, int first, int end) {
    position = std::clamp(position, int64_t{first} << kFractionBits, int64_t{end - 1} << kFractionBits);
    before = static_cast<int>(position >> kFractionBits);
    after = std::min(before + 1, end - 1);
    weight = static_cast<uint8_t>(position >> (kFractionBits - 8));
  }

  WidePixel Sample(const Pixel* row) const { return Mix(Widen(row[before]), Widen(row[after]), weight); }

  int before;
  int after;
  uint32_t weight;
};

}  // namespace

// The factors act from right to left: into gradient space, centre to the origin, radius to 1.
GradientShader::GradientShader(const RadialGradient& gradient, const Transform& to_gradient)
    : gradient_(gradient),
      to_unit_circle_(Transform::Scaling(1 / gradient.radius, 1 / gradient.radius) *
                      Transform::Translation(-gradient.center.x, -gradient.center.y) * to_gradient) {}

void GradientShader::Shade(int x, int y, std::span<Pixel> out) {
  const WidePixel inner = Widen(gradient_.inner);
  const WidePixel outer = Widen(gradient_.outer);
  for (Pixel& pixel : out) {
    const float distance = Length(to_unit_circle_.Map(PixelCenter(x++, y)));
    // Testing first keeps the cast in range; from the circle outwards the outer colour goes on.
    const uint32_t weight = distance < 1 ? static_cast<uint32_t>(distance * kFullWeight) : kFullWeight;
    pixel = Premultiply(Narrow(Mix(inner, outer, weight)));
  }
}

void BitmapShader::Shade(int x, int y, std::span<Pixel> out) {
  const Point start = to_bitmap_.Map(PixelCenter(x, y));
  // Centres lie at halves, so 2.5 falls on column 2 exactly, with weight 0.
  int64_t u = ToPosition(start.x - 0.5f);
  int64_t v = ToPosition(start.y - 0.5f);
  const int64_t du = ToPosition(to_bitmap_.xx);
  const int64_t dv = ToPosition(to_bitmap_.yx);
  Taps rows(v, source_.top, source_.bottom);
  for (Pixel& pixel : out) {
    const Taps columns(u, source_.left, source_.right);
    pixel = Narrow(Mix(columns.Sample(bitmap_.Row(rows.before)), columns.Sample(bitmap_.Row(rows.after)), rows.weight));
    u += du;
    if (dv != 0) rows = Taps(v += dv, source_.top, source_.bottom);
  }
}

StretchShader::StretchShader(const Bitmap& bitmap, const IntRect& source, const Transform& to_bitmap,
                             const IntRect& area)
    : bitmap_(bitmap),
      source_(source),
      to_bitmap_(to_bitmap),
      left_(area.left),
      columns_(area.width(), kColumnRows),
      rows_(area.width(), kRowSlots) {
  if (columns_.empty()) return;
  const int64_t step = ToPosition(to_bitmap_.xx);
  // Counted from the target's edge, so that a pixel does not depend on how much of the picture is redrawn.
  int64_t position = ToPosition(to_bitmap_.Map(PixelCenter(0, 0)).x - 0.5f) + left_ * step;
  for (int x = 0; x < columns_.width(); ++x) {
    const Taps taps(position, source.left, source.right);
    columns_.Row(kBefore)[x] = static_cast<uint32_t>(taps.before);
    columns_.Row(kAfter)[x] = static_cast<uint32_t>(taps.after);
    columns_.Row(kBeforeWeight)[x] = SpreadWeight(kFullWeight - taps.weight);
    columns_.Row(kAfterWeight)[x] = SpreadWeight(taps.weight);
    // Grows only while no column before x has broken the run, so it counts a prefix.
    if (paired_columns_ == x && taps.after == taps.before + 1) ++paired_columns_;
    position += step;
  }
}

void StretchShader::Shade(int x, int y, std::span<Pixel> out) {
  const auto count = static_cast<int>(out.size());
  if (rows_.empty() || columns_.empty()) return FillRow(out.data(), count, kTransparent);
  const Taps rows(ToPosition(to_bitmap_.Map(PixelCenter(x, y)).y - 0.5f), source_.top, source_.bottom);
  // The two source rows are either the same or neighbours of different parity, so the second call
  // cannot overwrite the row that the first returned.
  MixRows(out.data(), count, StretchedRow(rows.before) + (x - left_), StretchedRow(rows.after) + (x - left_),
          rows.weight);
}

const Pixel* StretchShader::StretchedRow(int source_row) {
  const int slot = source_row % 2;
  Pixel* row = rows_.Row(slot);
  if (std::exchange(row_numbers_[slot], source_row) == source_row) return row;

  const Pixel* from = bitmap_.Row(source_row);
  Pixel* befores = rows_.Row(kBefores);
  Pixel* afters = rows_.Row(kAfters);
  const uint32_t* before = columns_.Row(kBefore);
  const uint32_t* after = columns_.Row(kAfter);
  const int width = rows_.width();
  const int paired = paired_columns_;
  // One load fetches two pixels side by side, the first in the lower half; two columns at a time.
  const auto fetch_pair = [&](int x) {
    uint64_t pair;
    // Reads from[before[x]] and the pixel after it, which is why only paired columns come here;
    // memcpy allows any alignment.
    __builtin_memcpy(&pair, from + before[x], sizeof pair);
    befores[x] = static_cast<Pixel>(pair);
    afters[x] = static_cast<Pixel>(pair >> 32);
  };
  int x = 0;
  for (; x + 2 <= paired; x += 2) {
    fetch_pair(x);
    fetch_pair(x + 1);
  }
  if (x < paired) fetch_pair(x++);
  for (; x < width; ++x) {
    befores[x] = from[before[x]];
    afters[x] = from[after[x]];
  }
  MixPixels(row, width, befores, afters, columns_.Row(kBeforeWeight), columns_.Row(kAfterWeight));
  return row;
}

}  // namespace ovi::kit
