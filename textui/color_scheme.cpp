/*
 * Supplies the default colours: blue on light gray for controls, white on blue for edit fields and
 * popups. Focus changes only the foreground, from blue to white, as the backgrounds are equal.
 * Each field holds one half of an attribute, to be combined with `|`.
 */
#include "textui/color_scheme.h"

namespace ovi {

ColorScheme GetColorScheme() {
  using enum TextColor;
  return {
      .page_background = Background(LightGray),
      .note_foreground = Foreground(DarkGray),
      .secondary_background = Background(LightGray),
      .secondary_foreground = Foreground(Blue),
      .focused_background = Background(LightGray),
      .focused_foreground = Foreground(White),
      .control_background = Background(LightGray),
      .control_foreground = Foreground(Blue),
      .label_background = Background(LightGray),
      .focused_label_foreground = Foreground(White),
      .label_foreground = Foreground(Blue),
      .edit_background = Background(Blue),
      .edit_foreground = Foreground(White),
      .popup_foreground = Foreground(White),
      .popup_background = Background(Blue),
  };
}

}  // namespace ovi
