/*
 * Moves through list boxes and drop-downs by key and pointer, and checks which entry is
 * highlighted, where the list lies and which choices reach the item. Moving the highlight with the
 * arrow and page keys reports nothing; Enter, a click on an entry and the plus and minus keys
 * commit an index. A drop-down makes its list box only when needed and holds back the refreshing
 * of the page while the list is open, so closing it in whatever way has to release that again. The
 * fixture's item normally gives a committed value back to the control, and some tests replace it
 * to see what happens otherwise.
 */
#include <chrono>

#include "gui/controls/drop_down_control.h"
#include "gui/controls/item_row_container.h"
#include "gui/controls/list_box_control.h"
#include "gui/controls/list_entry_control.h"
#include "gui/controls/vertical_list_container.h"
#include "tests/gui/controls/control_fixture.h"

namespace ovi {
namespace {

using bed::Press;
using bed::Type;
using efi::ScanCode;

// The selected value is the index of an option; it may lie beyond the options, which several tests
// make use of.
Binding OneOf(OptionList options, uint64_t selected = 0) {
  return {ValueTypeCode::OneOf, selected, std::move(options)};
}

const View& EntryView(const ListBoxControl& list, size_t index) { return list.GetEntries()[index]->GetView(); }

// The one highlighted entry is the current one, and all of it is inside the list's frame.
testing::AssertionResult Highlights(const ListBoxControl& list, size_t index) {
  // Lets the list finish scrolling, as the bounds are compared with the frame below.
  bed::RunFor(Milliseconds(200));
  if (list.GetCurrentIndex() != index) return testing::AssertionFailure() << "current " << list.GetCurrentIndex();
  // All entries are looked at, so a highlight left behind on an old entry fails as well.
  for (size_t i = 0; i < list.GetEntries().size(); ++i) {
    if (list.GetEntries()[i]->IsFocused() != (i == index)) return testing::AssertionFailure() << "look of " << i;
  }
  if (!list.GetView().GetBounds().Contains(EntryView(list, index).GetBounds())) {
    return testing::AssertionFailure() << "out of sight";
  }
  return testing::AssertionSuccess();
}

class ListBoxTest : public ControlTest {
 protected:
  // The height of 100 is only a start: unless told otherwise, the list takes its height from its
  // entries.
  ListBoxControl& MakeList(const Binding& binding, const Style& more = {}) {
    ListBoxControl& list = Make<ListBoxControl>(Themed() + Box(20, 20, 300, 100) + more, binding);
    Focus(list);
    return list;
  }
};

// The list grows to ten entries at most. PageDown puts the highlight on the last entry of the next
// page and PageUp on the first of the page before: from 10, with 1 to 10 in sight, it goes to 20,
// and then back to 1.
TEST_F(ListBoxTest, KeysMoveThroughThreeHundredEntries) {
  ListBoxControl& list = MakeList(OneOf(NumberedOptions(300), 8));
  EXPECT_EQ(list.GetView().GetHeight(), 10 * EntryView(list, 0).GetHeight() + 8);
  const struct {
    ScanCode key;
    size_t current;
  } kSteps[] = {{ScanCode::Down, 9},  {ScanCode::Down, 10},  {ScanCode::PageDown, 20},  {ScanCode::PageUp, 1},
                {ScanCode::End, 299}, {ScanCode::Down, 299}, {ScanCode::PageDown, 299}, {ScanCode::PageUp, 280},
                {ScanCode::Up, 279},  {ScanCode::Home, 0},   {ScanCode::Up, 0}};
  for (const auto& step : kSteps) {
    Press(step.key);
    EXPECT_TRUE(Highlights(list, step.current)) << "step " << &step - kSteps;
  }
  // The minus key wraps from the first entry to the last and commits at once, where Up stayed at 0
  // and reported nothing.
  Type(u"-");
  EXPECT_TRUE(Highlights(list, 299));
  ClickOn(EntryView(list, 295));
  Type(u"\r");
  EXPECT_EQ(TakeReports(), (Reports{"Commit 299", "Commit 295", "Commit 295"}));
}

// A list that arranged itself after each entry that it was given took a time that grew with the square of its length.
TEST_F(ListBoxTest, ALongListIsFilledInATimeThatGrowsWithItsLength) {
  constexpr int kShort = 500;
  constexpr int kLong = 10 * kShort;
  // Linear growth gives about ten, and the square a hundred.
  constexpr int kMostGrowth = 30;
  ListBoxControl& list = MakeList(OneOf({}));
  const auto fill_time = [&list](int count) {
    // The options are made before the clock starts, so only the filling is timed.
    const OptionList options = NumberedOptions(count);
    const auto start = std::chrono::steady_clock::now();
    list.SetQuestionInfo(options);
    return std::chrono::steady_clock::now() - start;
  };
  // This first fill is not counted, as it may pay for things that later ones find ready. The
  // counts differ from one fill to the next, so no fill gets the options that are there already.
  fill_time(kShort + 1);
  // The shorter of two times is less disturbed by whatever else the machine does.
  const auto short_time = std::min(fill_time(kShort), fill_time(kShort + 1));
  const auto long_time = fill_time(kLong);
  EXPECT_LT(long_time, kMostGrowth * short_time);

  ASSERT_EQ(list.GetEntries().size(), size_t{kLong});
  // The entries must also have been arranged: a fill that merely put off the layout would be fast
  // but leave the last entry out of place.
  EXPECT_EQ(EntryView(list, kLong - 1).GetY(), (kLong - 1) * EntryView(list, 0).GetHeight());
  Press(ScanCode::End);
  EXPECT_TRUE(Highlights(list, kLong - 1));
}

TEST_F(ListBoxTest, EmptyAndSingleListsTakeEveryKey) {
  // Index 3 points at nothing here. Without entries only Escape has something to report.
  ListBoxControl& list = MakeList(OneOf({}, 3));
  const auto press_all = [] {
    for (const ScanCode key : {ScanCode::Down, ScanCode::Up, ScanCode::PageDown, ScanCode::PageUp, ScanCode::End,
                               ScanCode::Home, ScanCode::Escape}) {
      Press(key);
    }
    Type(u"\r+-");
  };
  press_all();
  EXPECT_EQ(TakeReports(), Reports{"Cancel"});

  // With one entry the index falls back to 0. Enter, plus and minus each commit it, since a step
  // wraps round to the same entry.
  Bind(list, {}, OneOf(NumberedOptions(1), 3));
  press_all();
  EXPECT_EQ(TakeReports(), (Reports{"Cancel", "Commit 0", "Commit 0", "Commit 0"}));
}

// End only moves the highlight, so Escape can take it back to 1, and the plus key counts from
// there to 2.
TEST_F(ListBoxTest, EscapeGoesBackToTheSelectedEntry) {
  ListBoxControl& list = MakeList(OneOf(NumberedOptions(4), 1));
  Press(ScanCode::End);
  Press(ScanCode::Escape);
  EXPECT_TRUE(Highlights(list, 1));
  Type(u"+\r");
  EXPECT_EQ(TakeReports(), (Reports{"Cancel", "Commit 2", "Commit 2"}));
}

// The options are exchanged while the clicked entry is still at work, so that entry has to last
// until its click is done. Afterwards just the two new entries may be left, and index 20 no longer
// exists, so the highlight is on 0.
TEST_F(ListBoxTest, ItemMayReplaceTheOptionsFromWithinAClick) {
  ListBoxControl& list = MakeList(OneOf(NumberedOptions(25), 24));
  item_ = [](ItemControl& control, ItemReport&) { control.SetQuestionInfo(NumberedOptions(2)); };
  ClickOn(EntryView(list, 20));
  EXPECT_EQ(TakeReports(), Reports{"Commit 20"});
  EXPECT_EQ(list.GetContentView().GetChildren().size(), 2u);
  EXPECT_TRUE(Highlights(list, 0));
}

// The same release inside the list must not also count as one elsewhere, hence a single report for
// each click.
TEST_F(ListBoxTest, ReleaseOutsideCancelsButOneOnAnEntryChooses) {
  ListBoxControl& list = MakeList(OneOf(NumberedOptions(4)), {{Property::CancelOnReleaseElsewhere, true}});
  ClickOn(EntryView(list, 2));
  bed::Click(600, 600);
  EXPECT_EQ(TakeReports(), (Reports{"Commit 2", "Cancel"}));
}

// With a fixed height the number of entries changes only how far the list scrolls.
TEST_F(ListBoxTest, FixedHeightSurvivesRebinding) {
  ListBoxControl& list = MakeList(OneOf(NumberedOptions(20)), {{Property::SizeToEntries, false}});
  list.SetQuestionInfo(NumberedOptions(30));
  EXPECT_EQ(list.GetView().GetHeight(), 100);
  Press(ScanCode::End);
  EXPECT_TRUE(Highlights(list, 29));
}

// Rows of drop-downs in a scrolling list, as on a form.
class DropDownTest : public ControlTest {
 protected:
  // Seven rows of 50 fill the form's 350 exactly, so nothing has to scroll while the lists are
  // closed.
  static constexpr int kRows = 7;

  DropDownTest() {
    form_ = &page_.Add<CVerticalListContainer>();
    form_->ApplyProperties(Box(10, 10, 400, 350));
    for (int i = 0; i < kRows; ++i) {
      ItemControl& row = form_->GetContentView().Add<ItemRowContainer>();
      row.ApplyProperties(Box(0, 0, 380, 50) + Style{{Property::StartX, 100}, {Property::StartY, 10}});
      // The drop-down goes into the row's content view, so an open list has to show over the rows
      // that follow.
      drops_.push_back(&Make<DropDownControl>(Themed() + Box(0, 0, 220, 30) + Style{{Property::LabelX, 14}},
                                              OneOf(NumberedOptions(4), 1), &row.GetContentView()));
    }
    Focus(*drops_[0]);
  }

  ItemControl* form_;
  std::vector<DropDownControl*> drops_;
};

TEST_F(DropDownTest, KeysChooseStepAndLeave) {
  DropDownControl& drop = *drops_[0];
  Type(u"\r");
  // An open list keeps the page from settling, and closing it lets the page settle again.
  EXPECT_FALSE(app().TransitionsSettled());
  EXPECT_TRUE(Highlights(drop.GetList(), 1));
  Press(ScanCode::Down);
  Type(u"\r");
  EXPECT_EQ(drop.GetShownText(), u"Option 2");
  EXPECT_TRUE(app().TransitionsSettled());

  for (const ScanCode way_out : {ScanCode::Escape, ScanCode::Left, ScanCode::Right}) {
    Type(u"\r");
    // The highlight is moved first, so that a way out which committed it would show up as a
    // further report.
    Press(ScanCode::Home);
    Press(way_out);
    EXPECT_FALSE(drop.IsOpen());
  }
  // From 2 the steps go to 3 and then wrap to 0.
  Type(u"++");
  EXPECT_EQ(TakeReports(), (Reports{"Commit 2", "Commit 3", "Commit 0"}));
  Press(ScanCode::Down);
  EXPECT_TRUE(drops_[1]->IsFocused());
}

// A form has many drop-downs and the user opens few, so a list is made when it is first needed, with what the page and
// the item gave it before.
TEST_F(DropDownTest, ListIsMadeWhenFirstNeeded) {
  // Looks for a list box among the child views, since asking the drop-down for its list could
  // itself create one.
  const auto has_list = [](const DropDownControl* drop) {
    return std::ranges::any_of(drop->GetView().GetChildren(),
                               [](const Ref<View>& child) { return ControlAs<ListBoxControl>(child.get()); });
  };
  EXPECT_TRUE(std::ranges::none_of(drops_, has_list));
  Type(u"+");
  EXPECT_EQ(TakeReports(), Reports{"Commit 2"});
  EXPECT_TRUE(has_list(drops_[0]));

  DropDownControl& drop = *drops_[1];
  Bind(drop, {}, OneOf(NumberedOptions(6), 4));
  // There is no list yet to take the height. The drop-down must remember it, along with the
  // options and the selection, and hand everything over when the list is made.
  drop.ApplyProperties({{Property::EntryHeight, 60}});
  EXPECT_FALSE(has_list(&drop));
  Focus(drop);
  Type(u"\r");
  EXPECT_TRUE(Highlights(drop.GetList(), 4));
  EXPECT_EQ(drop.GetList().GetEntries()[0]->GetView().GetHeight(), 60);
  EXPECT_EQ(drop.GetList().GetView().GetWidth(), drop.GetView().GetWidth());
}

TEST_F(DropDownTest, RefusedOptionIsNotWhereTheNextStepStarts) {
  // This item gives nothing back, so the drop-down stays at 1 and the second step goes to 2 again,
  // not to 3.
  item_ = [](ItemControl&, ItemReport&) {};
  Type(u"++");
  EXPECT_EQ(TakeReports(), (Reports{"Commit 2", "Commit 2"}));
  EXPECT_EQ(drops_[0]->GetShownText(), u"Option 1");
}

TEST_F(DropDownTest, PointerOpensChoosesOverOtherRowsAndCloses) {
  DropDownControl& drop = *drops_[1];
  const View& view = drop.GetView();
  // The arrow lies at the right end of the control, and 15 is half of its height.
  const auto click_arrow = [&] { bed::Click(view.GetBounds().right - 12, view.GetAbsY() + 15); };
  click_arrow();
  ASSERT_TRUE(drop.IsOpen() && drop.IsFocused());
  ClickOn(EntryView(drop.GetList(), 3));
  EXPECT_EQ(TakeReports(), Reports{"Commit 3"});
  EXPECT_EQ(drop.GetShownText(), u"Option 3");

  // A click on the drop-down itself must close the list for good. If it closed as a click
  // elsewhere and then opened again, it would still be open here.
  const std::function<void()> kWaysOut[] = {click_arrow, [&] { ClickOn(view); }, [] { bed::Click(600, 600); }};
  for (const auto& close : kWaysOut) {
    ClickOn(view);
    ASSERT_TRUE(drop.IsOpen());
    close();
    EXPECT_FALSE(drop.IsOpen());
  }
  // The row was raised while the list was open, and is back in its place.
  Press(ScanCode::Down);
  EXPECT_TRUE(drops_[2]->IsFocused());
  EXPECT_EQ(TakeReports(), Reports{});
}

// Three hundred entries never fit, so the list is limited to the form and has to scroll to entry
// 150. For the last row there is no space below, and it opens upward.
TEST_F(DropDownTest, ListStaysInsideTheFormWhereverTheRowIs) {
  for (DropDownControl* drop : drops_) {
    Bind(*drop, {}, OneOf(NumberedOptions(300), 150));
    Focus(*drop);
    Type(u"\r");
    EXPECT_TRUE(form_->GetView().GetBounds().Contains(drop->GetList().GetView().GetBounds()));
    EXPECT_TRUE(Highlights(drop->GetList(), 150));
  }
  DropDownControl& last = *drops_.back();
  EXPECT_LE(last.GetList().GetView().GetBounds().bottom, last.GetView().GetAbsY());

  // The list is closed first, so that it is placed anew when it opens. Without flipping it goes
  // below the row even though the form ends there.
  last.CloseList();
  last.ApplyProperties({{Property::FlipUpward, false}});
  Type(u"\r");
  EXPECT_GE(last.GetList().GetView().GetAbsY(), last.GetView().GetBounds().bottom);
}

TEST_F(DropDownTest, IndexBeyondTheOptionsAndEmptyListsAreHarmless) {
  DropDownControl& drop = *drops_[0];
  // There are only four options, so 9 is not taken over and the old text stays.
  drop.SetValue(uint64_t{9});
  EXPECT_EQ(drop.GetShownText(), u"Option 1");
  Type(u"\r");
  Press(ScanCode::Escape);

  Bind(drop, {}, OneOf({{u"", u"b"}}));
  EXPECT_EQ(drop.GetShownText(), u"");
  // With no options there is nothing to open or step to, and neither key may report anything.
  Bind(drop, {}, OneOf({}));
  Type(u"\r+");
  EXPECT_FALSE(drop.IsOpen());
  EXPECT_EQ(TakeReports(), Reports{});
}

TEST_F(DropDownTest, StateMarkupIsNoChoiceAndMayMakeTheQuestionReadOnly) {
  DropDownControl& drop = *drops_[0];
  // The third text is markup and not an option, so a step from 1 wraps to 0 and never commits 2.
  Bind(drop, {}, OneOf({{u"Off", u"On", u"[:N,00,B....]"}}, 1));
  Type(u"+");
  EXPECT_EQ(TakeReports(), Reports{"Commit 0"});

  // This markup locks the question: its label replaces the option's text, and neither stepping nor
  // opening works.
  Bind(drop, {}, OneOf({{u"Off", u"On", u"[:R,06,R....]Locked out"}}));
  Type(u"+\r");
  EXPECT_EQ(drop.GetShownText(), u"Locked");
  EXPECT_FALSE(drop.IsOpen());
  EXPECT_EQ(TakeReports(), Reports{});
}

// The list can also vanish without being closed by the user, because its control is grayed or its
// whole form is removed. If the hold on refreshing were not released then, the page would stay
// frozen.
TEST_F(DropDownTest, RefreshingResumesWhenAnOpenListGoesAway) {
  Type(u"\r");
  Enable(*drops_[0], ControlState::Grayed);
  EXPECT_TRUE(app().TransitionsSettled());

  Focus(*drops_[1]);
  Type(u"\r");
  form_->GetView().RemoveFromParent();
  EXPECT_TRUE(app().TransitionsSettled());
}

TEST_F(DropDownTest, OpenListAndMarkupsMatchTheirPicture) {
  const OptionList colored{{u"[:C,05,FFFFB74D,40FFB74D]Turbo", u"Plain"}};
  OptionList many = NumberedOptions(14);
  // The coloured text sits among plain ones, to show that its colour does not spread to the
  // entries around it.
  many.texts[4] = colored.texts[0];
  Bind(*drops_[6], {}, OneOf(many, 2));
  const Style style = Themed() + Style{{Property::LabelX, 14}};
  ItemControl& side = Make<DropDownControl>(style + Box(420, 20, 160, 30), OneOf(colored));
  Make<DropDownControl>(style + Box(420, 70, 160, 30), OneOf(colored)).SetValue(uint64_t{1});
  Make<DropDownControl>(style + Box(420, 120, 160, 30), OneOf({{u"a", u"b", u"[:R,06,R....]Locked"}}));
  // The markup of the selected option colours the closed control too; the next one selects the
  // plain option instead.
  EXPECT_EQ(side.GetContentView().GetColor(), 0xFFFFB74Du);

  Focus(*drops_[6]);
  Type(u"\r");
  // The pointer rests on entry 6 while the selection is 2, so the picture holds both looks at
  // once.
  HoverOver(EntryView(drops_[6]->GetList(), 6));
  EXPECT_TRUE(LooksLike("open_drop_down", 600, 370));
}

}  // namespace
}  // namespace ovi
