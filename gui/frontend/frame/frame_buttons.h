// The behaviour of the buttons that both main pages have. Each item must be in its page's tree.
#pragma once

#include "platform/uefi/text_input.h"

namespace ovi {

class ItemNode;

// Opens the date and time popup.
void BindClock(ItemNode& clock);
// Opens the language popup below the button.
void BindLanguageButton(ItemNode& button);
// Adds the FAQ box to the page, and shows it while the button is pointed at or after it has been pressed.
void BindFaqButton(ItemNode& button);
// For a button such as "Zorb Control(F6)": it does whatever its key does.
void BindHotKeyButton(ItemNode& button, efi::ScanCode key);

}  // namespace ovi
