#include "tests/gui/frontend/setup_fixture.h"

#include <algorithm>

#include "gui/framework/framed_text.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/label_control.h"
#include "gui/frontend/items/page.h"
#include "tests/gui/gui_fixture.h"

namespace ovi::bed {
namespace {

constexpr Duration kLongestAnimation = Milliseconds(800);
constexpr Duration kFewPasses = Milliseconds(50);
constexpr int kMostKeyPresses = 200;

const std::u16string& TextOf(const View& label) { return ControlAs<LabelControl>(&label)->GetText(); }

bool IsInSight(const View& view) {
  const Position center = CenterOf(view);
  for (const View* outer = view.GetParent(); outer; outer = outer->GetParent()) {
    if (outer->GetWindowRoot() && !outer->ContainsPoint(center.x, center.y)) return false;
  }
  return true;
}

void CollectLabels(View* view, std::vector<View*>& labels) {
  if (!view || !view->GetVisible()) return;
  if (ControlAs<LabelControl>(view) && !TextOf(*view).empty()) labels.push_back(view);
  for (const Ref<View>& child : view->GetChildren()) CollectLabels(child.get(), labels);
}

std::vector<View*> LabelsIn(View* view) {
  std::vector<View*> labels;
  CollectLabels(view, labels);
  return labels;
}

std::vector<View*> LabelsInSight() {
  if (!InSetup()) return {};
  std::vector<View*> labels = LabelsIn(TheRun().display().shown_page()->root().view());
  CollectLabels(&TheRun().app().GetTooltip().GetView(), labels);
  std::erase_if(labels, [](const View* label) { return !IsInSight(*label); });
  return labels;
}

// From left to right, since a row reorders its children while a list is open.
std::vector<View*> LabelsOfRow(View* inside) {
  ItemNode* item = inside ? TheRun().display().shown_page()->root().FindByView(*inside) : nullptr;
  while (item && item->type() != LayoutTypeId::ItemRow) item = item->parent();
  std::vector<View*> labels = LabelsIn(item ? item->view() : nullptr);
  std::stable_sort(labels.begin(), labels.end(), [](View* a, View* b) { return a->GetAbsX() < b->GetAbsX(); });
  return labels;
}

std::u16string FirstText(const std::vector<View*>& labels) { return labels.empty() ? u"" : TextOf(*labels.front()); }

View* FocusedView() { return InSetup() ? TheRun().app().GetFocusGroup().GetFocusedView() : nullptr; }

bed::Picture ScreenWithoutCursor() {
  View& cursor = TheRun().app().GetCursorView();
  const bool was_visible = cursor.GetVisible();
  cursor.SetVisible(false);
  Settle();
  cursor.SetVisible(was_visible);
  return Screen();
}

testing::AssertionResult Verdict(bool found, std::u16string_view wanted) {
  return testing::AssertionResult(found) << testing::PrintToString(std::u16string(wanted)) << " on a screen with "
                                         << testing::PrintToString(ShownTexts());
}

}  // namespace

void PressDuringPost(Key key, PageInstaller pages, board::Omitted omitted) {
  StartMachine(omitted);
  if (pages) TheFrontEnd().SetPageInstaller(pages);
  Press(key);
}

void EnterSetup(PageInstaller pages, board::Omitted omitted) {
  PressDuringPost(efi::ScanCode::Delete, pages, omitted);
  ASSERT_TRUE(RunUntil(InSetup)) << ConsoleText();
  Settle();
}

void WithinSetup(std::function<void()> work) {
  // It must outlast a `work` that is still waiting when this returns.
  static Ref<DeferredCall>& call = *new Ref<DeferredCall>;
  call = MakeRef<DeferredCall>(TheRun().app().GetDeferredCallList(), std::move(work));
  call->Post();
  RunFor(kFewPasses);
}

void Settle() { RunFor(kLongestAnimation); }

Texts ShownTexts() {
  Texts texts;
  for (const View* label : LabelsInSight()) texts.push_back(TextOf(*label));
  return texts;
}

testing::AssertionResult Shows(std::u16string_view text) { return Verdict(FindText(text) != nullptr, text); }

testing::AssertionResult ShowsPart(std::u16string_view part) {
  const Texts texts = ShownTexts();
  const auto holds_part = [part](const std::u16string& text) { return text.find(part) != text.npos; };
  return Verdict(std::any_of(texts.begin(), texts.end(), holds_part), part);
}

View* FindText(std::u16string_view text) {
  const std::vector<View*> labels = LabelsInSight();
  const auto found =
      std::find_if(labels.rbegin(), labels.rend(), [text](View* label) { return TextOf(*label) == text; });
  return found != labels.rend() ? *found : nullptr;
}

std::u16string ValueBeside(std::u16string_view prompt) {
  View* const label = FindText(prompt);
  EXPECT_TRUE(Verdict(label != nullptr, prompt));
  std::u16string value;
  for (const View* other : LabelsOfRow(label)) {
    if (other != label) value += (value.empty() ? u"" : u" ") + TextOf(*other);
  }
  return value;
}

std::u16string FocusedText() { return FirstText(LabelsIn(FocusedView())); }

std::u16string FocusedPrompt() { return FirstText(LabelsOfRow(FocusedView())); }

testing::AssertionResult ScreenMatches(const std::string& picture) {
  return MatchesPicture(picture, ScreenWithoutCursor());
}

testing::AssertionResult PopupMatches(const std::string& picture) {
  constexpr int kTop = 200;
  constexpr int kHeight = 450;
  return MatchesPicture(picture, ScreenWithoutCursor().Crop(0, kTop, Screen().width, kHeight));
}

void PointAtText(std::u16string_view text) {
  ASSERT_TRUE(Shows(text));
  const Position center = CenterOf(*FindText(text));
  MovePointer(center.x, center.y);
}

void ClickText(std::u16string_view text) {
  ASSERT_TRUE(Shows(text));
  ClickView(*FindText(text));
}

void ClickView(const View& view) {
  const Position center = CenterOf(view);
  Click(center.x, center.y);
}

void MoveFocusTo(std::u16string_view text, Key key) {
  for (int presses = 0; FocusedText() != text && FocusedPrompt() != text; ++presses) {
    ASSERT_LT(presses, kMostKeyPresses) << "The focus never came to " << Verdict(false, text).message();
    Press(key);
  }
  Settle();
}

void PressEnter() { Press(efi::kCharEnter); }

void Choose(std::u16string_view prompt, std::u16string_view option) {
  MoveFocusTo(prompt);
  PressEnter();
  ClickText(option);
}

void Enter(std::u16string_view prompt, std::u16string_view text) {
  MoveFocusTo(prompt);
  for (size_t left = FocusedText().size(); left > 0; --left) Press(efi::kCharBackspace);
  Type(text);
  PressEnter();
}

}  // namespace ovi::bed
