// The layout of the flash page.
#pragma once

#include "gui/frontend/items/item_spec.h"

namespace ovi {

enum class FlashItem {
  Brand,
  Title,
  RunningFirmware,
  ChosenFile,
  // In each of those two panels.
  Model,
  Version,
  Date,

  Path,
  Drives,
  InternetRule,
  Internet,
  Files,
  Help,
  Progress,
  ProgressBar,
  Exit,
};

extern const ItemSpec kFlashPageTable;
// For the items that take the room of one that is left out.
extern const Style kUnbrandedFlashTitle;
extern const Style kDrivesWithoutInternet;

}  // namespace ovi
