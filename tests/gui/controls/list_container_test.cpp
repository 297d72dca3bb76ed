// The vertical and horizontal lists, and the two containers that the user reorders.
#include "gui/controls/horizontal_list_container.h"
#include "gui/controls/page_container.h"
#include "gui/controls/scroll_list_container.h"
#include "gui/controls/tile_board_container.h"
#include "gui/controls/vertical_list_container.h"
#include "tests/gui/controls/container_fixture.h"

namespace ovi {
namespace {

using efi::ScanCode;

// Rows of 40 in a list 250 high.
struct VerticalListTest : ContainerTest {
  // Scrolling down moves the content up, so its y is the negative of the distance scrolled.
  int Scrolled() const { return -list_.GetContentView().GetY(); }
  std::vector<View*> AddRows(int count) { return AddCells(list_, count, 280, 40); }

  // Rows of 280 in a width of 300 leave room at the right for the bar, which the tests look for at
  // x 291.
  CVerticalListContainer& list_ = AddContainer<CVerticalListContainer>(layer(), 300, 250);
};

// The hidden row 6 takes no space, so row 7 lies from 240 to 280 and needs a scroll of 30. For the
// same reason the whole content is 299 rows high, not 300.
TEST_F(VerticalListTest, TheFocusedRowStaysInSightAndTheEndsShowTheRowsBeyond) {
  const std::vector<View*> rows = AddRows(300);
  Enable(*ItemControlOf(rows.front()), ControlState::Grayed);
  Enable(*ItemControlOf(rows[6]), ControlState::Hidden);
  app().FocusView(rows[5]);
  EXPECT_EQ(FocusAfter(ScanCode::Down), rows[7]);
  EXPECT_EQ(Scrolled(), 30);
  EXPECT_EQ(FocusAfter(ScanCode::End), rows.back());
  EXPECT_EQ(Scrolled(), 299 * 40 - 250);

  app().FocusView(rows[2]);
  app().SetFocusedItemView(rows[2]);
  // Row 2 starts at 80 and is brought to the top of the list.
  rows[2]->OnCommand(ContainerEvent::RevealFocused);
  EXPECT_EQ(Scrolled(), 80);
  EXPECT_EQ(FocusAfter(ScanCode::Up), rows[1]);
  EXPECT_EQ(Scrolled(), 40);
  // The grayed row 0 cannot take the focus. Up still scrolls to the start, as the user could not
  // see that row otherwise.
  EXPECT_EQ(FocusAfter(ScanCode::Up), rows[1]);
  EXPECT_EQ(Scrolled(), 0);

  // Only the view moves here, over a short time; the focus stays on row 1, out of sight.
  list_.RevealLastRow();
  bed::RunFor(Milliseconds(150));
  EXPECT_EQ(Scrolled(), 299 * 40 - 250);
  EXPECT_EQ(Focused(), rows[1]);
}

// The 15 rows are 600 high, so scrolling ends at 350. Row 6, cut off at 240, becomes the top row
// of the next page. Going back from 350, row 8 is cut at the top and ends at 360, so it becomes
// the bottom row at 360 - 250 = 110. The focus goes to the first row that is wholly in sight,
// which is row 3 at 120.
TEST_F(VerticalListTest, PagingShowsACutRowWholeAndNeverPassesTheEnds) {
  const std::vector<View*> rows = AddRows(15);
  app().FocusFirst();
  const struct {
    ScanCode key;
    int scrolled;
    int focused;
  } steps[] = {
      {ScanCode::PageUp, 0, 0},     {ScanCode::PageDown, 240, 6}, {ScanCode::PageDown, 350, 9},
      {ScanCode::PageDown, 350, 9}, {ScanCode::PageUp, 110, 3},   {ScanCode::PageUp, 0, 0},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(FocusAfter(step.key), rows[step.focused]) << step.scrolled;
    EXPECT_EQ(Scrolled(), step.scrolled);
  }
}

TEST_F(VerticalListTest, AListOfNoRowsOrOneTakesEveryKeyAndShowsNoBar) {
  // Without a row to focus, the keys would have no receiver, so the list itself is made the sink.
  app().GetFocusGroup().SetKeySink(&list_.GetView());
  for (int rows = 0; rows < 2; ++rows) {
    for (const ScanCode key : {ScanCode::Up, ScanCode::PageDown, ScanCode::End, ScanCode::Down, ScanCode::PageUp}) {
      bed::Press(key);
    }
    bed::Drag(100, 200, 100, 10);
    bed::RunFor(Seconds(1));
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(ScreenPixel(291, 100), kit::kBlack);
    // The row is added after the checks, so the first pass sees an empty list and the second a
    // single row.
    AddRows(1);
  }
}

TEST_F(VerticalListTest, TheBarFollowsDragsOfTheRowsAndOfItsThumb) {
  AddRows(25);
  // Reads one column of pixels through the bar and returns where the white thumb starts and how
  // long it is.
  const auto thumb = [&] {
    const bed::Picture bar = Snapshot({291, 0, 292, 250});
    const auto top = std::find(bar.pixels.begin(), bar.pixels.end(), 0xFFFFFFu);
    return std::pair<int, int>(top - bar.pixels.begin(), std::count(top, bar.pixels.end(), 0xFFFFFFu));
  };
  // A quarter of the 1000 pixels is in sight, so the thumb takes a quarter of 250, rounded up to
  // 63.
  EXPECT_EQ(thumb(), std::pair(0, 63));
  bed::Drag(291, 10, 291, 124);
  bed::RunFor(Seconds(1));
  EXPECT_EQ(Scrolled(), 250);

  // Two drags of 230 add up to 710 from here. The list must come to rest at its end, 1000 - 250 =
  // 750, where the thumb touches the bottom: 187 + 63 = 250.
  for (int flick = 0; flick < 2; ++flick) bed::Drag(100, 240, 100, 10);
  bed::RunFor(Seconds(2));
  EXPECT_EQ(Scrolled(), 750);
  EXPECT_EQ(thumb(), std::pair(187, 63));
}

TEST_F(VerticalListTest, ARaisedRowKeepsItsPlaceAndAShrunkenListScrollsBack) {
  const std::vector<View*> rows = AddRows(10);
  app().FocusFirst();
  FocusAfter(ScanCode::End);
  // Raising puts the row last among the children so that it is drawn on top. The layout must still
  // give it its old place, and relinking restores the order of the children.
  rows[1]->Raise();
  // Three rows of 40 fit into 250, so the distance scrolled before has to go back to 0.
  for (size_t i = 3; i < rows.size(); ++i) rows[i]->RemoveFromParent();
  Draw();
  EXPECT_EQ(rows[1]->GetY(), 40);
  EXPECT_EQ(Scrolled(), 0);
  list_.GetContentView().RelinkChildren();
  EXPECT_EQ(list_.GetContentView().GetLastChild(), rows[2]);
}

using ListTest = ContainerTest;

TEST_F(ListTest, ATabBarWrapsScrollsAndPressesTheTabThatGetsTheFocus) {
  // Counts its presses, to show that the focus alone presses a tab once.
  struct Tab : ItemControl {
    using ItemControl::ItemControl;
    bool HandleCommand(BrowserAction action) override { return ActivateOnEnter(action); }
    void Press() override { ++presses; }
    int presses = 0;
  };
  auto& bar = AddContainer<CHorizontalListContainer>(layer(), 250, 30,
                                                     {{Property::ActivateOnFocus, true}, {Property::Spacing, 10}});
  View* first = AddCells(bar, 3)[0];
  auto& last = AddContainer<Tab>(bar.GetContentView(), 100, 20, {{Property::Focusable, true}});
  Enable(last);
  app().FocusFirst();
  EXPECT_EQ(FocusAfter(ScanCode::Left), &last.GetView());
  EXPECT_EQ(last.presses, 1);
  // The spacing of 10 is kept beyond the outer tabs too: the last ends at 250 - 10, and the first
  // starts at 10 after the wrap.
  EXPECT_EQ(last.GetView().GetBounds().right, 240);
  EXPECT_EQ(FocusAfter(ScanCode::Right), first);
  EXPECT_EQ(first->GetAbsX(), 10);
}

// At the right end the key is used up and the focus stays. To the left of the first cell, and with
// Down, the page takes over and finds the neighbours.
TEST_F(ListTest, ARowThatStopsAtItsEndsIsLeftToTheLeftAndVertically) {
  auto& page = AddContainer<CPageContainer>(layer(), 1024, 768);
  View* before = AddCells(page, 1)[0];
  auto& row = AddContainer<CHorizontalListContainer>(page.GetView(), 500, 30, {{Property::StopAtEnds, true}});
  const std::vector<View*> cells = AddCells(row, 2);
  View* after = AddCells(page, 1)[0];
  app().FocusView(cells[1]);
  EXPECT_EQ(FocusAfter(ScanCode::Right), cells[1]);
  EXPECT_EQ(FocusAfter(ScanCode::Down), after);
  app().FocusView(cells[0]);
  EXPECT_EQ(FocusAfter(ScanCode::Left), before);
}

// Twelve items 50 high and 10 apart, with the ids 100 to 111.
struct ScrollListTest : ContainerTest {
  // The members are made before this body runs and in the order of their declaration; the items
  // and the recorder need the list to exist. Drawing gives the items their places before a pointer
  // is aimed at them.
  ScrollListTest() {
    for (uint16_t id = 100; id < 112; ++id) ids_.push_back(id);
    list_.SetValue(ids_);
    Draw();
  }
  // Needs at least one report, and the last must carry an order.
  ItemOrder LastOrder() const { return std::get<ItemOrder>(reports_.back().value); }

  ScrollListContainer& list_ =
      AddContainer<ScrollListContainer>(layer(), 200, 400, {{Property::LeadingGap, 5}, {Property::Spacing, 10}});
  std::vector<View*> items_ = AddCells(list_, 12, 200, 50);
  std::vector<ItemReport>& reports_ = Record(list_);
  ItemOrder ids_;
};

TEST_F(ScrollListTest, AClickOrAShortDragReportsTheOrderUnchanged) {
  ClickOn(*items_[1]);
  EXPECT_EQ(LastOrder(), ids_);
  // Item 1 lies from 65 to 115 and item 2 starts at 125. Moved by 30, it covers 20 of the 50
  // pixels of item 2, too few to change places; the 40 of the next test cover 30. The sideways
  // part of the drag is ignored.
  bed::Drag(100, 90, 150, 120);
  EXPECT_EQ(reports_.size(), 2u);
  EXPECT_EQ(LastOrder(), ids_);
  EXPECT_EQ(items_[1]->GetPosition(), (Position{0, 65}));
}

TEST_F(ScrollListTest, ADropChangesPlacesIdsAndTheFocusOrder) {
  bed::Drag(100, 90, 150, 130);
  std::swap(ids_[1], ids_[2]);
  EXPECT_EQ(LastOrder(), ids_);
  // The pointers keep naming the same items, so it is the second item that now lies in the third
  // place.
  EXPECT_EQ(items_[1]->GetPosition(), (Position{0, 125}));
  EXPECT_EQ(items_[2]->GetY(), 65);
  app().FocusView(items_[0]);
  EXPECT_EQ(app().GetFocusGroup().Navigate(FocusGroup::Target::Next), items_[2]);
  EXPECT_EQ(FocusAfter(ScanCode::Down), items_[2]);
  EXPECT_EQ(FocusAfter(ScanCode::End), items_[11]);
  EXPECT_EQ(items_[11]->GetBounds().bottom, 390);
  list_.ResetScroll();
  EXPECT_EQ(items_[0]->GetAbsY(), 5);
}

TEST_F(ScrollListTest, AJumpOverSeveralItemsLeavesThoseInTheirOrder) {
  // The hidden item keeps its second place in the order while the others move around it, hence
  // 104, 101, 100.
  items_[1]->SetVisible(false);
  HoverOver(*items_[4]);
  bed::HoldButton(bed::Button::Left);
  bed::MovePointer(100, 0);
  // The pointer asks for a place above the list, and the leading gap of 5 is the limit.
  EXPECT_EQ(items_[4]->GetY(), 5);
  bed::HoldButton(bed::Button::None);
  EXPECT_EQ(LastOrder(), (ItemOrder{104, 101, 100, 102, 103, 105, 106, 107, 108, 109, 110, 111}));
}

TEST_F(ScrollListTest, AnItemMayBeRemovedWhileItIsDragged) {
  HoverOver(*items_[0]);
  bed::HoldButton(bed::Button::Left);
  bed::MovePointer(100, 50);
  // The drag still has a move and a release to come, and neither may reach the item that is gone.
  // The next click must report an order without its id.
  items_[0]->RemoveFromParent();
  bed::MovePointer(100, 200);
  bed::HoldButton(bed::Button::None);
  ClickOn(*items_[1]);
  EXPECT_EQ(LastOrder(), ItemOrder(ids_.begin() + 1, ids_.end()));
}

// Two tiles and a gap take 210 of the 300 pixels and a third would need 320, so tile 2 starts the
// second row at 40 + 5.
TEST_F(ListTest, TilesWrapPassEachOtherInTheirRowAndOrderTheFocusByX) {
  auto& board =
      AddContainer<TileBoardContainer>(layer(), 300, 400, {{Property::HorizontalGap, 10}, {Property::VerticalGap, 5}});
  const std::vector<View*> tiles = AddCells(board, 12, 100, 40);
  EXPECT_EQ(tiles[2]->GetPosition(), (Position{0, 45}));

  // Tile 3 goes left past tile 2. The far drop point below does not take it out of its row.
  bed::Drag(160, 65, 20, 600);
  EXPECT_EQ(tiles[3]->GetPosition(), (Position{0, 45}));
  EXPECT_EQ(tiles[2]->GetPosition(), (Position{110, 45}));
  app().FocusFirst();
  // The order follows x first: tile 3, now at x 0 like tile 0, comes before tile 1 at x 110.
  EXPECT_EQ(FocusAfter(ScanCode::Right), tiles[3]);
  EXPECT_EQ(FocusAfter(ScanCode::End), tiles[11]);
  EXPECT_EQ(FocusAfter(ScanCode::Right), tiles[11]);
}

}  // namespace
}  // namespace ovi
