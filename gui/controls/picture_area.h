#pragma once

#include "gui/framework/geometry.h"
#include "gui/kit/geometry.h"

namespace ovi {

class View;

// The part of the view, in its own coordinates, in which to draw a picture that is meant to fill it. A screen wider
// than 4:3 widens every view: icons and round drawings then keep their shape in the middle, while banners, grids and
// plates follow the layout. A picture that must line up with the texts beside it may keep its shape at one side.
kit::IntRect PictureArea(const View& view, HorizontalAlignment alignment = HorizontalAlignment::Center);

}  // namespace ovi
