// The Advanced page over the board's own forms.
#pragma once

#include "gui/frontend/advanced/advanced_page.h"
#include "platform/board/form_ids.h"
#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {

// With the pointer. Each waits until the form stands still.
void OpenTab(std::u16string_view title);
void FollowLink(std::u16string_view prompt);

// The id of the form that the Advanced page shows.
uint16_t ShownFormId();
testing::AssertionResult ShowsForm(FormId form);

// ScreenMatches without the side panel's readings.
testing::AssertionResult AdvancedPageMatches(const std::string& picture);

}  // namespace ovi::bed
