// For the tests of the start menu, the boot menus and My Favorite, which use the driver's own pages and the board's
// forms.
#pragma once

#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {

inline constexpr std::u16string_view kStartMenuText = u"What would you like to do?";

// From the Advanced page, by the Exit tab.
void GoToStartMenu();
// Powers the machine on first.
void EnterStartMenu();
// F10 and Ok, up to the reset.
void SaveWithReview();

// Those of the texts that are shown, from top to bottom and from left to right.
Texts ShownOf(const Texts& texts);
// The whole of the first text shown that has this part.
std::u16string TextWith(std::u16string_view part);
// Drags the item with one text to the place of the item with the other.
void DragText(std::u16string_view text, std::u16string_view target);

}  // namespace ovi::bed
