// The board's own additions to the POST screen and to booting. Their rows are in driver/hook_table.cpp.
#pragma once

namespace ovi {

// A product may do without the prompt that names the setup keys. These blank it: the line of text on an ordinary
// display, and the image on a large one.
void ClearBoardLineAtLowResolution();
void ShowBoardImageAtHighResolution();

void ResetIfPending();

// After a legacy boot has come back: gives each further device of the option's group its turn.
void BootCurrentHook();

}  // namespace ovi
