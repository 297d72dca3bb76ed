#pragma once

namespace ovi {

// Draws the board's logo and the badges of other drivers, describes them to the operating system, and names the setup
// keys under them.
void ShowPostLogo();

// The setup keys as an image, on displays where the system font would be too small to read.
void LargeDisplayLogoHook();
bool IsLargeDisplay();

// Selects the monitor's preferred mode, or the next best, when the logo is set to follow it.
void SelectDisplayModeFromEdid();

}  // namespace ovi
