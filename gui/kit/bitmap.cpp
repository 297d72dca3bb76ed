#include "gui/kit/bitmap.h"

#include "gui/kit/blend.h"

namespace ovi::kit {

void Bitmap::Erase(Color color) { FillRow(Row(0), width() * height(), Premultiply(color)); }

}  // namespace ovi::kit
