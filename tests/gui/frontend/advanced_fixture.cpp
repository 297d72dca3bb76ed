/*
 * Drives the Advanced page with the pointer and judges what it then shows. OpenTab and FollowLink
 * click and then wait in Settle, so a check made right after them sees a form at rest.
 * AdvancedPageMatches takes the screen with the cursor hidden and wipes the monitor readings from
 * its own copy before it compares.
 */
#include "tests/gui/frontend/advanced_fixture.h"

#include <algorithm>

#include "core/forms/current_form.h"
#include "core/model/setup_tables.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/advanced/advanced_frame.h"

namespace ovi::bed {

void OpenTab(std::u16string_view title) {
  for (const Ref<ItemNode>& tab : The<AdvancedPage>().item(advanced::Id::TabBar).children()) {
    if (tab->value() != ItemValue(std::u16string(title))) continue;
    ClickView(*tab->view());
    return Settle();
  }
  FAIL() << "There is no tab " << testing::PrintToString(std::u16string(title));
}

void FollowLink(std::u16string_view prompt) {
  // A prompt that isn't found on the screen is brought there by moving the focus to it, as
  // ClickText needs a place to click.
  if (!FindText(prompt)) MoveFocusTo(prompt);
  ClickText(prompt);
  Settle();
}

uint16_t ShownFormId() { return PageGetRecord(CurrentForm())->form_id; }

testing::AssertionResult ShowsForm(FormId form) {
  return testing::AssertionResult(FormId{ShownFormId()} == form) << "The form shown is " << ShownFormId();
}

testing::AssertionResult AdvancedPageMatches(const std::string& picture) {
  View& cursor = TheRun().app().GetCursorView();
  cursor.SetVisible(false);
  Settle();
  Picture screen = Screen();
  cursor.SetVisible(true);

  const kit::IntRect readings = The<AdvancedPage>().item(advanced::Id::MonitorSections).view()->GetBounds();
  for (int y = readings.top; y < readings.bottom; ++y) {
    const auto line = screen.pixels.begin() + y * screen.width;
    // The pixel just left of the panel gives the colour for the whole line, so the panel must not
    // begin at the screen's left edge.
    std::fill(line + readings.left, line + readings.right, line[readings.left - 1]);
  }
  return MatchesPicture(picture, screen);
}

}  // namespace ovi::bed
