// The layout of the flash page.
#pragma once

#include "gui/frontend/items/item_spec.h"

namespace ovi {

// Besides those of ToolItem.
enum class FlashItem { RunningFirmware, ChosenFile, InternetRule, Internet, Help, Progress, ProgressBar };

extern const ItemSpec kFlashPageTable;
// For the items that take the room of one that is left out.
extern const Style kUnbrandedFlashTitle;
extern const Style kDrivesWithoutInternet;

}  // namespace ovi
