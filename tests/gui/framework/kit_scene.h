#pragma once

#include "gui/kit/canvas.h"

namespace ovi {

inline constexpr int kKitSceneWidth = 640;
inline constexpr int kKitSceneHeight = 480;

// Some of everything that the kit draws, for the test bed and the virtual board to draw alike. It needs the image-data
// protocol, and a drive with hues.jpg and 8_bit.bmp of tests/image/samples.
void DrawKitScene(kit::Canvas& canvas);

}  // namespace ovi
