// Two boot menus for a board without the graphical one. Both work on the boot-now list.
#pragma once

namespace ovi {

// Drawn straight onto the text screen.
void BbsMenuPopup();

// Shown through the POST services.
void ShowPostBootMenu();

}  // namespace ovi
