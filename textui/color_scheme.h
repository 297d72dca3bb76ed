#pragma once

#include "textui/text_attribute.h"

namespace ovi {

// The colours of the text controls. A board replaces them through the colour-scheme hook.
struct ColorScheme {
  TextAttribute page_background;
  TextAttribute note_foreground;  // texts that cannot be selected
  TextAttribute secondary_background;
  TextAttribute secondary_foreground;
  TextAttribute focused_background;
  TextAttribute focused_foreground;
  TextAttribute control_background;
  TextAttribute control_foreground;
  TextAttribute label_background;
  TextAttribute focused_label_foreground;
  TextAttribute label_foreground;
  TextAttribute edit_background;
  TextAttribute edit_foreground;
  TextAttribute popup_foreground;
  TextAttribute popup_background;
};

ColorScheme GetColorScheme();

}  // namespace ovi
