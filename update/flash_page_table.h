// The layout of the flash page.
#pragma once

#include "gui/frontend/items/item_table.h"

namespace ovi {

// Besides those of ToolItem.
enum class FlashItem { RunningFirmware, ChosenFile, InternetRule, Internet, Help, Progress, ProgressBar };

extern const ItemSpec kFlashPageTable;
// The list of drives takes the room of a button that is left out.
extern const Style kDrivesWithoutInternet;

}  // namespace ovi
