// Setup as its user meets it: the whole machine, with the eyes and hands of bed::Press and bed::Click on top.
//
//   TEST_F(SetupTest, F5AsksFirst) {
//     EnterSetup();
//     Press(efi::ScanCode::F5);
//     EXPECT_TRUE(Shows(u"Load Optimized Defaults?"));
//     ClickText(u"Cancel");
//   }
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/frontend/run/front_end.h"
#include "gui/frontend/run/setup_run.h"
#include "tests/bed/bed.h"

namespace ovi {

class View;

namespace bed {

using Texts = std::vector<std::u16string>;

// Powers the machine on, presses Del, and waits for the first page. `pages` takes the place of the driver's own.
void EnterSetup(PageInstaller pages = nullptr, board::Omitted omitted = {});
// The same with another key, and without waiting for anything.
void PressDuringPost(Key key, PageInstaller pages = nullptr, board::Omitted omitted = {});

inline bool InSetup() { return SetupRun::Active() && !Halted() && !ResetSeen(); }
inline SetupRun& TheRun() { return *SetupRun::Active(); }
template <typename Component>
Component& The() {
  return TheRun().Get<Component>();
}

// Has the main loop call `work`, as another driver's callback would be called, and runs until that returns or waits.
void WithinSetup(std::function<void()> work);
// Lets the animations end and the screen catch up.
void Settle();

// Looking. These see only the page in front and the tooltip, and nothing that is hidden or scrolled out of sight.

Texts ShownTexts();
// Whether that is the whole of a text, or part of one.
testing::AssertionResult Shows(std::u16string_view text);
testing::AssertionResult ShowsPart(std::u16string_view part);
// The view of such a text, the topmost of several; null when there is none.
View* FindText(std::u16string_view text);
// The texts of the form's row with this prompt, after the prompt itself and joined by blanks.
std::u16string ValueBeside(std::u16string_view prompt);

// The first text of the focused control, and of the form's row that holds it.
std::u16string FocusedText();
std::u16string FocusedPrompt();

// Compares with the reference picture, without the cursor.
testing::AssertionResult ScreenMatches(const std::string& picture);
// The same for the middle of the screen, where the popups have their band.
testing::AssertionResult PopupMatches(const std::string& picture);

// Acting. Each fails the test when it cannot find what it is to act on.

void PointAtText(std::u16string_view text);
void ClickText(std::u16string_view text);
void ClickView(const View& view);
// Presses the key until the control or the row with that text has the focus.
void MoveFocusTo(std::u16string_view text, Key key = efi::ScanCode::Down);
void PressEnter();
// Moves down to the one-of with that prompt, and chooses the option from its list.
void Choose(std::u16string_view prompt, std::u16string_view option);
// Moves down to the field with that prompt, replaces its text and presses Enter.
void Enter(std::u16string_view prompt, std::u16string_view text);

using SetupTest = BedTest;

}  // namespace bed
}  // namespace ovi
