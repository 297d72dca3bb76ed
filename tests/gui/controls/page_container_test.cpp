// Pages, popups, the Advanced page's body, item rows and the slide panel.
#include "gui/controls/free_layout.h"
#include "gui/controls/horizontal_list_container.h"
#include "gui/controls/item_row_container.h"
#include "gui/controls/popup_container.h"
#include "gui/controls/setup_page_container.h"
#include "gui/controls/slide_panel_container.h"
#include "gui/framework/label_control.h"
#include "tests/gui/controls/container_fixture.h"

namespace ovi {
namespace {

using efi::ScanCode;

// The page is added in a member initialiser, which runs after the base fixture is built, so
// layer() can be called here.
struct PageContainerTest : ContainerTest {
  CPageContainer& page_ = AddContainer<CPageContainer>(layer(), 1024, 768);
};

TEST_F(PageContainerTest, EachNavigationModeMovesPassesOrIgnoresTheKeys) {
  // The page holds a, a region with 1, 2 and 3, and z.
  std::vector<View*> views = AddCells(page_, 1);
  // The order of adding is the order of travel: a, then the region, then z.
  auto& region = AddContainer<CPageContainer>(page_.GetView(), 500, 500);
  for (View* cell : AddCells(region, 3)) views.push_back(cell);
  views.push_back(AddCells(page_, 1)[0]);
  const std::string names = "a123z";

  // Where Left and Up lead from 1, and Right, Down and Tab from 3; then Left, Up, Right and Down from 2.
  const std::pair<int, std::string> modes[] = {
      {0, "33113 1133"}, {1, "aazz3 1133"}, {2, "a1z31 1232"}, {3, "311z3 123z"},
      {4, "3a133 1a32"}, {5, "3a1z3 1a3z"}, {6, "11333 1232"}, {9, "a1z31 1232"},
  };
  // Each probe sets its own starting cell, so one key's outcome is not the next one's start. A
  // focus outside the five cells gives index 5, which std::string reads as the null character, so
  // the comparison fails instead of running past the end.
  const auto after = [&](int from, bed::Key key) {
    app().FocusView(views[from]);
    bed::Press(key);
    return names[std::find(views.begin(), views.end(), Focused()) - views.begin()];
  };
  for (const auto& [mode, expected] : modes) {
    region.ApplyProperties({{Property::NavigationMode, static_cast<PageNavMode>(mode)}});
    // Braces evaluate their elements from left to right, which matters because each call moves the
    // focus. In mode 2, Left from 1 leaves to a, Up stays on 1, Right from 3 leaves to z, Down
    // stays on 3 and Tab goes round to 1, which spells a1z31. Mode 9 expects the same string as
    // mode 2.
    const std::string seen{after(1, ScanCode::Left), after(1, ScanCode::Up),  after(3, ScanCode::Right),
                           after(3, ScanCode::Down), after(3, efi::kCharTab), ' ',
                           after(2, ScanCode::Left), after(2, ScanCode::Up),  after(2, ScanCode::Right),
                           after(2, ScanCode::Down)};
    EXPECT_EQ(seen, expected) << "mode " << mode;
  }

  // The whole page wraps, and a region is entered where it was left.
  EXPECT_EQ(after(4, ScanCode::Down), 'a');
  // The loop's last probe pressed Down on 2 in mode 9, which stays there. The region therefore
  // remembers 2 and is entered there, not at its first cell.
  EXPECT_EQ(after(0, ScanCode::Down), '2');
  region.ApplyProperties({{Property::NavigationMode, PageNavMode::Transparent}});
  EXPECT_EQ(after(2, ScanCode::Down), '3');
}

TEST_F(PageContainerTest, KeysThatNothingUsesGoThroughTheFocusOrderOrToTheItem) {
  auto& region = AddContainer<CPageContainer>(page_.GetView(), 500, 500);
  // The recorder sits on the outer page while the labels live in the region, so the events
  // expected below have to travel up through both containers.
  auto& reports = Record(page_);
  // Labels turn no key into a container event.
  std::vector<View*> labels;
  for (int i = 0; i < 3; ++i) {
    labels.push_back(&region.GetView().Add<LabelControl>().GetView());
    app().AddFocusable(*labels.back(), true);
  }
  app().FocusFirst();
  EXPECT_EQ(FocusAfter(ScanCode::Up), labels[2]);
  EXPECT_EQ(FocusAfter(efi::kCharTab), labels[0]);
  EXPECT_EQ(FocusAfter(ScanCode::End), labels[2]);
  EXPECT_EQ(FocusAfter(ScanCode::Home), labels[0]);
  bed::Press(ScanCode::Escape);
  bed::Press(ScanCode::F10);
  EXPECT_EQ(TakeEvents(reports), (std::vector{ItemEvent::Cancel, ItemEvent::Key}));
}

TEST_F(PageContainerTest, APopupKeepsTheFocusAndTicksOncePerPeriod) {
  // This cell lies outside the popup and gives the focus somewhere to escape to. The popup's keys
  // below must not reach it.
  AddCells(page_, 1);
  auto& popup = AddContainer<PopupContainer>(
      page_.GetView(), 300, 300, {{Property::NavigationMode, PageNavMode::Transparent}, {Property::TimerPeriod, 10}});
  auto& reports = Record(popup);
  // Three ticks in 3050 ms put them about a second apart for a period of 10. The 50 ms on top give
  // the third one room to arrive, and a fourth would fail the comparison.
  bed::RunFor(Milliseconds(3050));
  EXPECT_EQ(TakeEvents(reports), std::vector(3, ItemEvent::Tick));

  const std::vector<View*> cells = AddCells(popup, 3);
  // The grayed middle cell must be stepped over, so Right from the first cell lands on the third.
  Enable(*ItemControlOf(cells[1]), ControlState::Grayed);
  app().FocusView(cells[0]);
  EXPECT_EQ(FocusAfter(ScanCode::Up), cells[2]);
  EXPECT_EQ(FocusAfter(ScanCode::Home), cells[2]);
  EXPECT_EQ(FocusAfter(efi::kCharTab), cells[0]);
  EXPECT_EQ(FocusAfter(ScanCode::Right), cells[2]);
}

TEST_F(PageContainerTest, APageSlidesToItsFirstHomeOrFadesAway) {
  auto& form = AddContainer<CPageContainer>(page_.GetView(), 400, 400, {{Property::X, 20}});
  View& view = form.GetView();
  form.StartSlide();
  // The slide starts one width to the right of home: 20 + 400 = 420.
  EXPECT_EQ(view.GetX(), 420);
  bed::RunFor(Milliseconds(200));
  EXPECT_NEAR(view.GetX(), 370, 10);
  EXPECT_FALSE(app().TransitionsSettled());
  // Restarting in mid-slide, near 370, must not take that place for the new home. The view still
  // has to end at 20.
  form.StartSlide();
  bed::RunFor(Milliseconds(450));
  EXPECT_EQ(view.GetX(), 20);
  EXPECT_TRUE(app().TransitionsSettled());

  form.StartFadeOut();
  bed::RunFor(Milliseconds(300));
  EXPECT_NEAR(view.GetAlpha(), 150, 20);
  // Finishing a fade hides the view and puts its alpha back to opaque, so that it is not left half
  // transparent for the next time it is shown.
  form.FinishSlide();
  EXPECT_FALSE(view.GetVisible());
  EXPECT_EQ(view.GetAlpha(), kit::kOpaque);

  form.StartSlide();
  // The view goes while its slide is still running. 100 ms is less than the slide needs, so
  // settled transitions mean that the removal ended it. Only the app is asked afterwards, not the
  // removed view.
  view.RemoveFromParent();
  bed::RunFor(Milliseconds(100));
  EXPECT_TRUE(app().TransitionsSettled());
}

TEST_F(PageContainerTest, TheSetupPageRoutesSidewaysKeysToItsTabsAndReportsTheFocusedSetting) {
  auto& body = AddContainer<CTarvSetupPageContainer>(page_.GetView(), 800, 600);
  auto& tab_bar = AddContainer<CHorizontalListContainer>(body.GetView(), 800, 30, {{Property::StopAtEnds, true}});
  auto& form = AddContainer<CPageContainer>(body.GetView(), 800, 500, {{Property::NavigationMode, PageNavMode::Chain}});
  auto& row = AddContainer<ItemRowContainer>(form.GetView(), 800, 40);
  const std::vector<View*> tabs = AddCells(tab_bar, 2);
  View* setting = AddCells(row, 1)[0];
  auto& reports = Record(body);

  // Focusing a tab sends the body no report. Only the setting, nested two containers deeper, does.
  app().FocusView(tabs[0]);
  EXPECT_TRUE(reports.empty());
  app().FocusView(setting);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].subject, ItemControlOf(setting));
  // Left goes to the tab bar, whose current tab is the first. With StopAtEnds there is nothing
  // further left, so the focus stays on the setting, while Right moves on to the second tab.
  EXPECT_EQ(FocusAfter(ScanCode::Left), setting);
  EXPECT_EQ(FocusAfter(ScanCode::Right), tabs[1]);
}

TEST_F(PageContainerTest, ARowFlowsItsControlsAroundObstaclesAndGrowsToHoldThem) {
  auto& row = AddContainer<ItemRowContainer>(page_.GetView(), 300, 0,
                                             {{Property::AutoHeight, true},
                                              {Property::StartX, 10},
                                              {Property::StartY, 5},
                                              {Property::HorizontalGap, 8},
                                              {Property::VerticalGap, 4}});
  const std::vector<View*> cells = AddCells(row, 3, 120, 20);
  Draw();
  // The second cell stands at 10 + 120 + 8 = 138. A third would start at 266 and end at 386,
  // beyond the width of 300, so it wraps to y = 5 + 20 + 4 = 29. The height is 29 + 20 and another
  // 5 below.
  EXPECT_EQ(cells[1]->GetPosition(), (Position{138, 5}));
  EXPECT_EQ(cells[2]->GetPosition(), (Position{10, 29}));
  EXPECT_EQ(row.GetView().GetHeight(), 54);

  // A cell that opts out of the relayout keeps its own place and becomes an obstacle. It covers x
  // from 0 to 120, so the flow resumes at 120 + 8 = 128.
  cells[2]->SetNoParentRelayout(true);
  cells[2]->SetPosition({0, 0});
  cells[1]->RemoveFromParent();
  row.GetContentView().RelinkChildren();
  EXPECT_EQ(cells[0]->GetPosition(), (Position{128, 5}));
  // With the last flowing cell hidden, the obstacle alone does not hold the row open.
  cells[0]->SetVisible(false);
  Draw();
  EXPECT_EQ(row.GetView().GetHeight(), 0);
}

TEST_F(PageContainerTest, ARowInCornerModePlacesFromTheRightAndKeepsSidewaysKeys) {
  auto& row = AddContainer<ItemRowContainer>(page_.GetView(), 300, 100,
                                             {{Property::PlacementMode, RowPlacementMode::CycleFromCorner}});
  const std::vector<View*> cells = AddCells(row, 2, 60, 20);
  View* below = AddCells(page_, 1)[0];
  // The last cell is nearest the corner: 230 + 60 leaves 10 to the right edge, and 80 + 20 touches
  // the bottom. The one before it ends at 215, a gap of 15.
  EXPECT_EQ(cells[1]->GetPosition(), (Position{230, 80}));
  EXPECT_EQ(cells[0]->GetPosition(), (Position{155, 80}));
  app().FocusView(cells[0]);
  EXPECT_EQ(FocusAfter(ScanCode::Left), cells[1]);
  EXPECT_EQ(FocusAfter(efi::kCharTab), cells[1]);
  EXPECT_EQ(FocusAfter(ScanCode::Down), below);
}

TEST_F(PageContainerTest, ARowsBarShowsTheFocusBeforeThePointer) {
  constexpr kit::Color kFocused = 0xFF0000FF, kHovered = 0xFF00FF00;
  auto& row = AddContainer<ItemRowContainer>(
      page_.GetView(), 300, 40,
      {{Property::FocusedBackgroundColor, kFocused}, {Property::HoveredBackgroundColor, kHovered}});
  View* cell = AddCells(row, 1)[0];
  auto& reports = Record(row);
  // Drawing comes first because the pixel shows the last frame, not the current state.
  const auto bar = [] {
    Draw();
    return ScreenPixel(250, 20);
  };
  HoverOver(*cell);
  EXPECT_EQ(bar(), kHovered);
  app().FocusView(cell);
  // The pointer leaves the row, so the colour now rests on the focus alone.
  bed::MovePointer(600, 600);
  EXPECT_EQ(bar(), kFocused);
  app().ClearFocusGroups();
  EXPECT_EQ(bar(), kit::kBlack);
  ASSERT_EQ(TakeEvents(reports), std::vector(2, ItemEvent::RowFocus));
}

TEST_F(PageContainerTest, TheSlidePanelOpensFromItsCornerClosesToTheLeftAndOpensAgain) {
  auto& panel = AddContainer<SlidePanelContainer>(page_.GetView(), 200, 300, {{Property::X, 800}});
  const std::vector<View*> items = AddCells(panel, 2);
  // The panel covers x from 800 to 1000 and y from 0 to 300. Its own view is expected at 800
  // whether open or closed, so the visibility of its content tells the two apart.
  const auto open_after = [&](int x, int y) {
    bed::MovePointer(x, y);
    bed::RunFor(Milliseconds(750));
    EXPECT_EQ(panel.GetView().GetX(), 800);
    return panel.GetContentView().GetVisible();
  };
  EXPECT_FALSE(open_after(900, 200));
  EXPECT_TRUE(open_after(990, 10));
  // Below the panel the pointer does not close it. Only the move to x = 700, past its left edge,
  // does.
  EXPECT_TRUE(open_after(900, 400));
  app().FocusView(items[0]);
  EXPECT_EQ(FocusAfter(ScanCode::Down), items[1]);
  EXPECT_EQ(FocusAfter(ScanCode::Down), items[1]);

  EXPECT_TRUE(open_after(900, 200));
  EXPECT_FALSE(open_after(700, 200));
  app().FocusFirst();
  // The items of a closed panel must not take the focus, and the page holds nothing else that
  // could.
  EXPECT_EQ(Focused(), nullptr);
  EXPECT_TRUE(open_after(990, 10));
}

}  // namespace
}  // namespace ovi
