// Where the text-mode browser puts things, on the full screen and on the 80-column one.
#pragma once

#include <array>

#include "textui/control_base.h"

namespace ovi::text {

struct FrameLayoutEntry {
  FrameKind kind;
  CellRect area;
  TextAttribute foreground;
  TextAttribute background;
};

struct Layout {
  static constexpr size_t kLabelIndent = 2;
  static constexpr size_t kValueIndent = 2;

  std::array<FrameLayoutEntry, 6> frames;  // by kind
  size_t prompt_width;
  CellRect main_click_area;
  CellRect key_help_click_area;
};

// Selects the console's mode, and the layout that fits it.
void SetTextLayoutConstants();
const Layout& CurrentLayout();

}  // namespace ovi::text
