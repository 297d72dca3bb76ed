#include "gui/framework/icon_control.h"

#include "resources/images/cursors.h"

namespace ovi {

IconControl::IconControl(View& view) : Control(view) {
  view.SetSize(kSize, kSize);
  view.ShowImage({.id = ImageId::CursorArrow});
}

}  // namespace ovi
