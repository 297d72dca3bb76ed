/*
 * Steps shared by the tests of the menus: ways into the start menu, saving up to the reset, and
 * finding and dragging items by their texts. Texts are looked up on the screen at the moment of
 * the call, so a position holds only until the next change.
 */
#include "tests/gui/frontend/menus_fixture.h"

#include <algorithm>

#include "gui/framework/view.h"
#include "tests/gui/frontend/advanced_fixture.h"
#include "tests/gui/gui_fixture.h"

namespace ovi::bed {
namespace {

Position CenterOfText(std::u16string_view text) { return CenterOf(*FindText(text)); }

}  // namespace

void GoToStartMenu() {
  OpenTab(u"Exit");
  ClickText(u"Go to the Start Menu");
  PressEnter();
  ASSERT_TRUE(Shows(kStartMenuText));
}

void EnterStartMenu() {
  EnterSetup();
  GoToStartMenu();
}

void SaveWithReview() {
  Press(efi::ScanCode::F10);
  ClickText(u"Ok");
  ASSERT_TRUE(RunUntil([] { return ResetSeen().has_value(); }));
}

Texts ShownOf(const Texts& texts) {
  Texts shown = texts;
  std::erase_if(shown, [](const std::u16string& text) { return !FindText(text); });
  // Texts not shown are gone by now, which CenterOfText needs, as it does not test for null.
  // Comparing y before x gives rows first, then places within a row.
  const auto place = [](const std::u16string& text) { return std::pair(CenterOfText(text).y, CenterOfText(text).x); };
  std::sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
  return shown;
}

std::u16string TextWith(std::u16string_view part) {
  for (const std::u16string& text : ShownTexts()) {
    if (text.find(part) != text.npos) return text;
  }
  // Without a match the part itself comes back, not an empty text.
  return std::u16string(part);
}

void DragText(std::u16string_view text, std::u16string_view target) {
  ASSERT_TRUE(Shows(text));
  ASSERT_TRUE(Shows(target));
  const Position from = CenterOfText(text);
  const Position to = CenterOfText(target);
  Drag(from.x, from.y, to.x, to.y);
  Settle();
}

}  // namespace ovi::bed
