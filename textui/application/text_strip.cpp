/*
 * Draws the row of tabs in text mode and switches pages on the left and right actions. Both start
 * from the browser's current page: drawing maps it to its top-level ancestor and shows the tabs
 * around it that fit, while an action asks the browser to go to the neighbouring tab. The strip
 * stores no position of its own, so each call works it out again.
 */
#include "textui/application/text_strip.h"

#include <algorithm>

#include "base/format.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/model/setup_tables.h"
#include "textui/action_object.h"
#include "textui/color_scheme.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi::text {
namespace {

// The room for a marker at either end.
constexpr size_t kMargin = 2;

// The two blanks are taken off before the title is shortened, so that the whole tab keeps to
// `width`: 76 cells leave 74 for the title.
std::u16string TabText(PageIndex tab, size_t width) {
  const PageRecord& page = *PageGetRecord(tab);
  return Format(u" %s ", TextShorten(HiiText(page.handle, page.title), width - 2));
}

}  // namespace

PageIndex TopLevelPageOf(PageIndex page) {
  // No chain of parents is longer than the list.
  for (size_t steps = Tables().pages.size(); steps > 0 && PageGetRecord(page)->parent != kRootPage; --steps) {
    page = PageGetRecord(page)->parent;
  }
  return page;
}

Status TextStrip::Draw() {
  const ColorScheme colors = CallHook<HookId::ColorScheme>();
  const PageIndex current = TopLevelPageOf(browser_.current_page());
  // Below the top level only the ancestor's tab is shown, in keeping with HandleAction, which
  // refuses a page that is not among the tabs.
  const std::vector<PageIndex> tabs =
      current == browser_.current_page() ? browser_.host().Tabs() : std::vector{current};
  const size_t room = area_.width - 2 * kMargin;

  // As many tabs before the current one as fit.
  auto tab = std::find(tabs.begin(), tabs.end(), current);
  if (tab == tabs.end()) tab = tabs.begin();
  // `tab` steps back only once its predecessor is known to fit, so after a break it is still the
  // first one to draw. With 20 cells of room and tabs of 8, one earlier tab fits (16) and a second
  // does not (24).
  for (size_t used = TextCells(TabText(current, room)); tab != tabs.begin(); --tab) {
    used += TextCells(TabText(tab[-1], room));
    if (used > room) break;
  }

  TextFillRect(area_, attribute());
  if (tab != tabs.begin()) TextDrawStringAt(area_.column, area_.row, u"◄", attribute());
  for (size_t used = 0; tab != tabs.end(); ++tab) {
    const std::u16string text = TabText(*tab, room);
    if (used + TextCells(text) > room) break;
    TextDrawStringAt(area_.column + kMargin + used, area_.row, text,
                     *tab == current ? colors.control_foreground | colors.control_background : attribute());
    used += TextCells(text);
  }
  if (tab != tabs.end()) TextDrawStringAt(area_.column + area_.width - 1, area_.row, u"►", attribute());
  MarkDirty();
  return Status::Success;
}

Status TextStrip::HandleAction(ActionObject& action) {
  const BrowserAction meaning = action.ToBrowserAction();
  if (meaning != BrowserAction::Left && meaning != BrowserAction::Right) return Status::Unsupported;
  const std::vector<PageIndex> tabs = browser_.host().Tabs();
  const auto current = std::find(tabs.begin(), tabs.end(), browser_.current_page());
  if (current == tabs.end()) return Status::Unsupported;
  // Left is a step to the right by one less than the number of tabs, which keeps the index from
  // going below zero. With 4 tabs, Left on the first gives (0 + 3) % 4 = 3, the last.
  const size_t stride = meaning == BrowserAction::Right ? 1 : tabs.size() - 1;
  browser_.GoToPage(tabs[(current - tabs.begin() + stride) % tabs.size()]);
  return Status::Success;
}

}  // namespace ovi::text
