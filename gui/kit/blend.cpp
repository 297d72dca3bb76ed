#include "gui/kit/blend.h"

namespace ovi::kit {
namespace {

// Four pixels in one SSE2 register. The channels are separated by masks and shifts, never by unpacking and shuffling:
// that is as fast on a processor, and several times faster on an emulator, which has to call out for every shuffle.
constexpr int kQuad = 4;
using Quad = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));

template <typename T>
T Load(const void* from) {
  T value;
  __builtin_memcpy(&value, from, sizeof value);
  return value;
}

void Store(Pixel* to, Quad quad) { __builtin_memcpy(to, &quad, sizeof quad); }

Quad Repeat(Pixel pixel) { return Quad{} + pixel; }

// One weight per pixel, in both of its lanes.
Lanes Spread(Quad weights) { return reinterpret_cast<Lanes>(weights | weights << 16); }

// The weights of four coverages, each in both lanes of its pixel, as WeightOf gives them. Multiplying moves two bytes
// to their lanes at once, in half the steps of loading them one by one and packing them.
Lanes WeightsOf(uint32_t four) {
  using Halves = uint64_t __attribute__((vector_size(16)));
  constexpr uint64_t kToPixels = 0x01000001;  // A copy of the second byte 32 bits on, in the second pixel.
  constexpr uint64_t kBytesOfPixels = 0x000000FF000000FF;
  constexpr uint64_t kToLanes = 0x00010001;
  const auto two = [](uint64_t pair) { return (pair * kToPixels & kBytesOfPixels) * kToLanes; };
  const auto coverage = reinterpret_cast<Lanes>(Halves{two(four & 0xFFFF), two(four >> 16)});
  return coverage + (coverage >> 7);
}

Quad Scale(Quad quad, Lanes weights) {
  const auto lanes = reinterpret_cast<Lanes>(quad);
  const Lanes blue_red = ((lanes & 0x00FF) * weights) >> 8;
  const Lanes green_alpha = ((lanes >> 8) * weights) & 0xFF00;
  return reinterpret_cast<Quad>(blue_red | green_alpha);
}

// Weights out of 256 in each lane, adding up to 256.
Quad MixQuads(Lanes from, Lanes to, Lanes from_weights, Lanes to_weights) {
  const Lanes blue_red = ((from & 0x00FF) * from_weights + (to & 0x00FF) * to_weights) >> 8;
  const Lanes green_alpha = ((from >> 8) * from_weights + (to >> 8) * to_weights) & 0xFF00;
  return reinterpret_cast<Quad>(blue_red | green_alpha);
}

Quad Over(Quad source, Quad destination) { return source + Scale(destination, Spread(kFullWeight - (source >> 24))); }

Pixel Over(Pixel source, Pixel destination) { return source + ScalePixel(destination, kFullWeight - AlphaOf(source)); }

// A quad of a row, after the group that holds it has been found neither transparent nor, unless faded, opaque.
template <bool kFaded>
void BlendQuad(Pixel* to, const Pixel* from, Lanes weights) {
  const auto pixels = Load<Quad>(from);
  Store(to, Over(kFaded ? Scale(pixels, weights) : pixels, Load<Quad>(to)));
}

// Whether a pixel alone rules out the shortcuts for the group of eight that it starts: a translucent one does, as every
// pixel of a veil or of a soft edge is, and when faded so does an opaque one.
template <bool kFaded>
bool RulesOutShortcuts(Pixel pixel) {
  // Opaque pixels are those from opaque black up.
  return pixel != kTransparent && (kFaded || pixel < kBlack);
}

// Skips a group of eight pixels that are all transparent, or unless faded copies one that is all opaque, and tells
// whether it did.
template <bool kFaded>
bool TakeShortcut(Pixel* to, const Pixel* from) {
  constexpr uint64_t kTwoAlphas = 0xFF000000FF000000;
  const auto a = Load<uint64_t>(from);
  const auto b = Load<uint64_t>(from + 2);
  const auto c = Load<uint64_t>(from + 4);
  const auto d = Load<uint64_t>(from + 6);
  if ((a | b | c | d) == 0) return true;
  if (kFaded || (a & b & c & d & kTwoAlphas) != kTwoAlphas) return false;
  Store(to, Load<Quad>(from));
  Store(to + kQuad, Load<Quad>(from + kQuad));
  return true;
}

// Blends a row eight pixels at a time, then four, and returns how many it blended. Most of a view's surface is either
// untouched or solid, and one test for two quads costs less than one for each. The paint's alpha is tested once for
// the row, outside the loops.
template <bool kFaded>
int BlendQuads(Pixel* row, int count, const Pixel* source, Lanes weights) {
  // Whether the group before was blended. Groups come in runs, and in a run of blended ones the first pixel of a group
  // mostly tells alone that it is blended too, without the test of all eight.
  bool blending = false;
  int done = 0;
  for (; done + 2 * kQuad <= count; done += 2 * kQuad) {
    const Pixel* from = source + done;
    Pixel* to = row + done;
    if (!blending || !RulesOutShortcuts<kFaded>(from[0])) blending = !TakeShortcut<kFaded>(to, from);
    if (!blending) continue;
    BlendQuad<kFaded>(to, from, weights);
    BlendQuad<kFaded>(to + kQuad, from + kQuad, weights);
  }
  if (done + kQuad > count) return done;
  BlendQuad<kFaded>(row + done, source + done, weights);
  return done + kQuad;
}

// `ahead` is how many pixels on lies the row that is worked on next, or 0 if none is. Its lines are fetched while this
// one is worked on: the processor's own prefetching follows a row to its end, not to the start of the next.
void Prefetch(const Pixel* row, ptrdiff_t ahead) {
  if (ahead != 0) __builtin_prefetch(row + ahead, 1);
}

// Fills write two cache lines at a time.
constexpr int kLines = 8 * kQuad;

void StoreLines(Pixel* at, Quad quad) {
  Store(at, quad);
  Store(at + kQuad, quad);
  Store(at + 2 * kQuad, quad);
  Store(at + 3 * kQuad, quad);
  Store(at + 4 * kQuad, quad);
  Store(at + 5 * kQuad, quad);
  Store(at + 6 * kQuad, quad);
  Store(at + 7 * kQuad, quad);
}

// The start of the quad that holds `at`. A pixel is a word, so it never straddles two quads.
Pixel* QuadStart(Pixel* at) {
  return reinterpret_cast<Pixel*>(reinterpret_cast<uintptr_t>(at) & ~uintptr_t{sizeof(Quad) - 1});
}

// A fill of a quad or more stores one quad flush with each of its ends, and between them the quads that start on a
// boundary of their size, as a store that straddles two cache lines costs two; the last line of those is stored flush
// with their end too. What is stored flush overlaps its neighbour, and so some pixels are stored twice, which costs
// less than the steps of a pixel or a quad at a time at the ends: a fill of four to eight pixels is just two stores.
void FillAhead(Pixel* row, int count, Pixel pixel, ptrdiff_t ahead) {
  if (count < kQuad) {
    for (int i = 0; i < count; ++i) row[i] = pixel;
    return;
  }
  const Quad quad = Repeat(pixel);
  Store(row, quad);
  Store(row + count - kQuad, quad);
  Pixel* at = QuadStart(row + kQuad);
  Pixel* const end = QuadStart(row + count);
  if (end - at < kLines) {
    for (; at < end; at += kQuad) Store(at, quad);
    return;
  }
  const auto lines = [&](Pixel* from) {
    Prefetch(from, ahead);
    Prefetch(from + 4 * kQuad, ahead);
    StoreLines(from, quad);
  };
  Pixel* const last = end - kLines;
  for (; at < last; at += kLines) lines(at);
  lines(last);
}

// From the end to the start, in the same steps. A fill larger than the cache leaves in it only what it wrote last,
// which is then its start: there the drawing that follows begins, as it goes down the screen. The fill itself begins
// where the drawing before it ended, which is still in the cache too.
void FillBackwards(Pixel* row, int count, Pixel pixel) {
  if (count < kQuad) {
    for (int i = 0; i < count; ++i) row[i] = pixel;
    return;
  }
  const Quad quad = Repeat(pixel);
  Store(row + count - kQuad, quad);
  Pixel* const first = QuadStart(row + kQuad);
  Pixel* at = QuadStart(row + count);
  if (at - first < kLines) {
    while (at > first) Store(at -= kQuad, quad);
  } else {
    for (Pixel* const second = first + kLines; at > second;) StoreLines(at -= kLines, quad);
    StoreLines(first, quad);
  }
  Store(row, quad);
}

void BlendColorAhead(Pixel* row, int count, Pixel pixel, ptrdiff_t ahead) {
  if (AlphaOf(pixel) == kOpaque) return FillAhead(row, count, pixel, ahead);
  if (pixel == kTransparent) return;
  const Quad quad = Repeat(pixel);
  const Lanes remainder = Spread(Repeat(kFullWeight - AlphaOf(pixel)));
  const auto blend = [&](Pixel* at) { Store(at, quad + Scale(Load<Quad>(at), remainder)); };
  // A cache line's worth at a time.
  for (; count >= 4 * kQuad; count -= 4 * kQuad, row += 4 * kQuad) {
    Prefetch(row, ahead);
    blend(row);
    blend(row + kQuad);
    blend(row + 2 * kQuad);
    blend(row + 3 * kQuad);
  }
  for (; count >= kQuad; count -= kQuad, row += kQuad) blend(row);
  for (int i = 0; i < count; ++i) row[i] = Over(pixel, row[i]);
}

}  // namespace

void FillRow(Pixel* row, int count, Pixel pixel) { FillBackwards(row, count, pixel); }

void CopyRow(Pixel* row, int count, const Pixel* source) {
  __builtin_memcpy(row, source, static_cast<size_t>(count) * sizeof(Pixel));
}

void MixRows(Pixel* row, int count, const Pixel* from, const Pixel* to, uint32_t weight) {
  const Lanes from_weights = Spread(Repeat(kFullWeight - weight));
  const Lanes to_weights = Spread(Repeat(weight));
  for (; count >= kQuad; count -= kQuad, row += kQuad, from += kQuad, to += kQuad) {
    Store(row, MixQuads(Load<Lanes>(from), Load<Lanes>(to), from_weights, to_weights));
  }
  for (int i = 0; i < count; ++i) row[i] = Narrow(Mix(Widen(from[i]), Widen(to[i]), weight));
}

void MixPixels(Pixel* row, int count, const Pixel* from, const Pixel* to, const uint32_t* from_weights,
               const uint32_t* to_weights) {
  int x = 0;
  for (; x + kQuad <= count; x += kQuad) {
    Store(row + x, MixQuads(Load<Lanes>(from + x), Load<Lanes>(to + x), Load<Lanes>(from_weights + x),
                            Load<Lanes>(to_weights + x)));
  }
  for (; x < count; ++x) row[x] = Narrow(Mix(Widen(from[x]), Widen(to[x]), static_cast<uint16_t>(to_weights[x])));
}

void BlendColor(Pixel* row, int count, Pixel pixel) { BlendColorAhead(row, count, pixel, 0); }

void BlendColor(Pixel* row, int count, int rows, ptrdiff_t stride, Pixel pixel) {
  // Whole rows lie back to back, as one long row, which may well outgrow the cache.
  if (count == stride && AlphaOf(pixel) == kOpaque) return FillRow(row, count * rows, pixel);
  if (count == stride) return BlendColor(row, count * rows, pixel);
  for (int y = 0; y < rows; ++y, row += stride) BlendColorAhead(row, count, pixel, y + 1 < rows ? stride : 0);
}

void BlendColor(Pixel* row, int count, Pixel pixel, const uint8_t* coverage) {
  BlendColor(row, count, 1, 0, pixel, {coverage, 0});
}

void BlendColor(Pixel* row, int count, int rows, ptrdiff_t stride, Pixel pixel, CoverageRows coverage) {
  // Text and the edges of shapes: most quads are either uncovered or, inside, wholly covered.
  const Quad quad = Repeat(pixel);
  const bool opaque = AlphaOf(pixel) == kOpaque;
  const WidePixel wide = Widen(pixel);
  for (int y = 0; y < rows; ++y, row += stride, coverage.first += coverage.stride) {
    const uint8_t* weights = coverage.first;
    int x = 0;
    for (; x + kQuad <= count; x += kQuad) {
      const auto four = Load<uint32_t>(weights + x);
      if (four == 0) continue;
      if (four == UINT32_MAX && opaque) {
        Store(row + x, quad);
        continue;
      }
      Store(row + x, Over(Scale(quad, WeightsOf(four)), Load<Quad>(row + x)));
    }
    for (; x < count; ++x) {
      if (weights[x] != 0) row[x] = Over(Narrow(Mix(0, wide, WeightOf(weights[x]))), row[x]);
    }
  }
}

void BlendRow(Pixel* row, int count, const Pixel* source, uint8_t alpha) {
  const int done = alpha == kOpaque ? BlendQuads<false>(row, count, source, Lanes{})
                                    : BlendQuads<true>(row, count, source, Spread(Repeat(WeightOf(alpha))));
  for (int i = done; i < count; ++i) row[i] = Over(ScalePixel(source[i], WeightOf(alpha)), row[i]);
}

void BlendRow(Pixel* row, int count, const Pixel* source, const uint8_t* coverage) {
  for (int i = 0; i < count; ++i) {
    if (coverage[i] != 0) row[i] = Over(ScalePixel(source[i], WeightOf(coverage[i])), row[i]);
  }
}

}  // namespace ovi::kit
