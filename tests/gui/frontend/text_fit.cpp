/*
 * Walks the views of the page in front and gathers a line for each label whose text does not fit.
 * CollectFaults recurses through the visible views and asks FaultOf about every label with text.
 * The gathered lines become the message of the failed assertion.
 */
#include "tests/gui/frontend/text_fit.h"

#include <algorithm>

#include "core/support.h"
#include "gui/framework/font_table.h"
#include "gui/framework/label_control.h"
#include "gui/frontend/items/page.h"
#include "gui/kit/typeface.h"
#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {
namespace {

// What a label's measured height holds besides its letters: the space after the last line, and some to spare.
constexpr int kBlankHeight = 8;

// Characters below the space, such as line breaks, need no glyph.
bool HasAllGlyphs(std::u16string_view text) {
  const kit::Typeface& font = *GuiGetFontTable().Find(nullptr);
  return std::all_of(text.begin(), text.end(), [&](char16_t c) { return c < u' ' || font.HasGlyph(c); });
}

// Returns the first fault found, or null if the text fits. Width is tested for single lines, since
// taller text is taken to be wrapped.
const char* FaultOf(const View& view, const LabelControl& label) {
  if (!HasAllGlyphs(StrStripAttributeEscapes(label.GetText()))) return "lacks a glyph";
  const int text_height = label.MeasureHeight() - kBlankHeight;
  const bool one_line = text_height <= label.GetFontSize();
  if (one_line && label.MeasureWidth() > view.GetWidth()) return "is too wide";
  if (text_height > std::min(view.GetHeight(), view.GetWindow().GetHeight())) return "is too high";

  // Where the text ends, not the view: 120 pixels of text in a view 300 wide at 50 end at 170.
  // Empty space beyond a window's edge is thus no fault.
  const int text_right = view.GetAbsX() + std::min(label.MeasureWidth(), view.GetWidth());
  for (const View* outer = view.GetParent(); outer; outer = outer->GetParent()) {
    const kit::IntRect window = outer->GetBounds();
    if (outer->GetWindowRoot() && (view.GetAbsX() < window.left || text_right > window.right)) return "is cut off";
  }
  return nullptr;
}

void CollectFaults(const View& view, std::string& faults) {
  // A hidden view hides its children too, so the whole branch is skipped.
  if (!view.GetVisible()) return;
  if (const auto* label = ControlAs<LabelControl>(&view); label && !label->GetText().empty()) {
    if (const char* fault = FaultOf(view, *label))
      faults += testing::PrintToString(label->GetText()) + ' ' + fault + '\n';
  }
  for (const Ref<View>& child : view.GetChildren()) CollectFaults(*child, faults);
}

}  // namespace

testing::AssertionResult AllTextsFit() {
  std::string faults;
  CollectFaults(*TheRun().display().shown_page()->root().view(), faults);
  return testing::AssertionResult(faults.empty()) << faults;
}

}  // namespace ovi::bed
