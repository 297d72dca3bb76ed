/*
 * Loads the built fonts and turns bitmaps into things a test can compare: rows of text, an amount
 * of ink, a box. Only the font loader keeps state, a cache that lasts as long as the process.
 */
#include "tests/gui/kit/pictures.h"

#include <map>

#include "tests/bed/display.h"
#include "tools/common/host_files.h"

namespace ovi::kit {

const Typeface& BuiltTypeface(const std::string& file) {
  // The bytes stay beside the typeface made from them. Map nodes do not move, so returned
  // references outlive the loading of further fonts.
  static std::map<std::string, std::pair<Bytes, std::unique_ptr<Typeface>>> fonts;
  auto& [data, typeface] = fonts[file];
  if (!typeface) {
    data = tools::ReadHostFileOrQuit(bed::SourcePath("build/resources/fonts/" + file));
    typeface = Typeface::FromMemory(data);
  }
  return *typeface;
}

Sketch SketchOf(const Bitmap& bitmap) {
  Sketch sketch(bitmap.height());
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const uint8_t alpha = AlphaOf(bitmap.At(x, y));
      sketch[y] += alpha == 0 ? '.' : alpha == kOpaque ? '#' : '+';
    }
  }
  return sketch;
}

double InkArea(const Bitmap& bitmap) {
  double sum = 0;
  for (const Pixel pixel : bitmap.pixels()) sum += AlphaOf(pixel);
  return sum / kOpaque;
}

IntRect InkBounds(const Bitmap& bitmap) {
  IntRect bounds;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      // Without ink the box stays as it was constructed.
      if (bitmap.At(x, y) != kTransparent) bounds = bounds.Union(IntRect::FromXYWH(x, y, 1, 1));
    }
  }
  return bounds;
}

Bitmap BitmapOf(int width, int height, const std::vector<Pixel>& pixels) {
  Bitmap bitmap(width, height);
  // Rows follow one another from row 0, so there may be at most width * height pixels.
  std::copy(pixels.begin(), pixels.end(), bitmap.Row(0));
  return bitmap;
}

}  // namespace ovi::kit
