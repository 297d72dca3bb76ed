// Before and after the boot menu of POST.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/status.h"

namespace ovi {

// Enters setup, which may ask for the administrator password, reloads the values and builds the boot-now list.
Status BootMenuInit();

// The names of the boot menu's entries in list order; nothing for an entry that is left out.
const std::vector<std::optional<std::u16string>>& BootNowList();

// The position, in list order, of the entry that a menu has chosen; nothing when it ended without a choice.
std::optional<uint16_t>& BootOverrideIndex();

// Offers the enabled entries and "Enter Setup" through the menu operation of the POST services, and keeps the answer in
// BootOverrideIndex or as a request for setup. Gives that operation's status.
Status ChooseFromBootNowList();

// Boots the choice and then every other enabled entry; without a choice, the enabled entries in BootOrder's order.
// Boots nothing when setup has been asked for.
void BootAllExceptSelected();

}  // namespace ovi
