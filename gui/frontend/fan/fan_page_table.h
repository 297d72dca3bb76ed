// What the fan page looks like.
#pragma once

#include "gui/frontend/items/item_table.h"

namespace ovi::fan_page {

enum class Id {
  CpuTab,
  ChassisTab,
  OptimizeAll,
  ActivePanel,
  GrayedPanel,
  FanName,
  CpuChart,
  ChassisChart,
  Variant,
  Standard,
  Silent,
  Turbo,
  FullSpeed,
  Manual,
  FanOff,
  FanOffLabel,
  Undo,
  Apply,
  Exit,
};

extern const ItemSpec kTable;

// For a tab and for a profile's button: it is the chosen one, wherever the focus is.
Style TabLook(bool chosen);
Style ProfileLook(bool chosen);

}  // namespace ovi::fan_page
