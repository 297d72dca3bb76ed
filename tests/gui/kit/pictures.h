#pragma once

#include <string>
#include <vector>

#include "gui/kit/bitmap.h"
#include "gui/kit/typeface.h"

namespace ovi::kit {

// One of the font files that the build made.
const Typeface& BuiltTypeface(const std::string& file = "regular.ttf");

// A row of text for each row of pixels: '.' transparent, '#' opaque, '+' in between.
using Sketch = std::vector<std::string>;
Sketch SketchOf(const Bitmap& bitmap);

// The sum of all alphas, in whole pixels.
double InkArea(const Bitmap& bitmap);
// The box around the pixels that are not transparent.
IntRect InkBounds(const Bitmap& bitmap);

Bitmap BitmapOf(int width, int height, const std::vector<Pixel>& pixels);

}  // namespace ovi::kit
