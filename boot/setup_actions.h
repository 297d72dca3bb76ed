// What the special links of the setup pages do, as far as it has to do with booting.
#pragma once

#include <span>

#include "core/model/records.h"

namespace ovi {

// Chooses the element `position` of the list that the link stands in, before the link is followed: a row of the board's
// entry table, a legacy group, a drive, or a driver or controller that reports its health. Any other kind does nothing.
void SelectListElement(ControlRecord& link, ActionKind kind, uint16_t position);

// Boots the action's firmware file, or else the first of its paths that starts.
Status BootActionTarget(const ActionRecord& action);

struct SetupActionHandler {
  uint8_t code;
  void (*run)();
};

// All of the above for the text-mode application. False for a link without an action.
bool BootOverrideFromSetup(ControlRecord& link, std::span<const SetupActionHandler> handlers);

}  // namespace ovi
