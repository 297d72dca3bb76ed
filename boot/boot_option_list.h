// The driver's picture of the load options.
#pragma once

#include "boot/option_list.h"

namespace ovi {

// Reads every Boot####, Driver#### and Key#### variable, puts the orders right and rebuilds the legacy groups. While
// the boot flow is `ReturnToCaller` it reads only the first option of BootOrder, and writes nothing.
Status LoadBootOptionList();

LoadOptionList& BootOptions();
LoadOptionList& DriverOptions();

inline BootOption* BootOptionFindByNumber(uint16_t number) { return BootOptions().Find(number); }
inline BootOption* DriverOptionFindByNumber(uint16_t number) { return DriverOptions().Find(number); }

inline uint16_t& DisabledBootNumber() { return BootOptions().disabled_number(); }
inline uint16_t& DisabledDriverNumber() { return DriverOptions().disabled_number(); }

// The description; for a BBS option, the name of its group's first device, and nothing when it has no group.
std::optional<std::u16string> BootOptionGetName(const BootOption& option);

// While set, hidden options stay out of menus and order questions, and go to the back of the orders.
bool& HideHiddenOptions();
inline bool IsLeftOut(const BootOption& option) { return HideHiddenOptions() && option.hidden(); }
void MoveHiddenOptionsBack(const LoadOptionList& list, OptionOrder& order);

}  // namespace ovi
