// The view tree: geometry, layout, observers, and the searches for the pointer and the focus.
#include "tests/gui/gui_fixture.h"

namespace ovi {
namespace {

using ViewTest = GuiTest;

// Writes one letter per call, so the log shows the order of the calls as well as their number.
struct GeometrySpy : Control {
  using Control::Control;
  void OnXChanged() override { log += "x"; }
  void OnYChanged() override { log += "y"; }
  void OnWidthChanged() override { log += "w"; }
  void OnHeightChanged() override { log += "h"; }
  std::string log;
};

// Places the visible children from the top down; a hidden one takes no room. Arrange itself moves
// children, which must not set off another arranging for each of them.
struct Stack : Layout {
  void Arrange(View& view) override {
    ++arrangements;
    int y = 0;
    for (const Ref<View>& child : view.GetChildren()) {
      if (!child->GetVisible()) continue;
      child->SetY(y);
      y += child->GetHeight();
    }
  }
  void OnChildRemoved(View& child) override { height_of_removed = child.GetHeight(); }
  int arrangements = 0;
  int height_of_removed = 0;
};

std::vector<uint32_t> IdsOfChildren(const View& parent) {
  std::vector<uint32_t> ids;
  for (const View* child = parent.GetFirstChild(); child; child = child->GetNextSibling())
    ids.push_back(child->GetId());
  return ids;
}

TEST_F(ViewTest, ChildrenFollowTheirPositionReference) {
  View& parent = AddBox(layer(), {100, 50, 300, 250}, 0);
  View& container = AddBox(parent, {10, 10, 100, 100}, 0);
  parent.SetContentContainer(&container);
  View& in_container = AddBox(parent, {5, 5, 10, 10}, 0);
  const Ref<View> on_parent = MakeRef<View>(app());
  on_parent->SetAttachToParentItself(true);
  parent.AddChild(on_parent);

  parent.SetX(110);
  // Across it is 110 + 10 + 5 and down 50 + 10 + 5: the child was added to the parent but is
  // placed from the container. The view attached to the parent itself stays at 110, not 120.
  EXPECT_EQ(in_container.GetBounds(), (kit::IntRect{125, 65, 130, 70}));
  EXPECT_EQ(on_parent->GetAbsX(), 110);
}

TEST_F(ViewTest, AlignmentFollowsBothSizesAndAResizedViewStaysInItsWindow) {
  View& parent = AddBox(layer(), {0, 0, 101, 100}, 0);
  View& child = AddBox(parent, {0, 0, 50, 20}, 0);
  child.SetVMargin(4);
  child.SetHAlign(Alignment::Center);
  child.SetVAlign(Alignment::End);
  // (101 - 50) / 2 gives 25, the half dropped, and 100 - 20 - 4 gives 76. The position is worked
  // out again when the parent or the child changes size.
  EXPECT_EQ(child.GetPosition(), (Position{25, 76}));
  parent.SetSize(200, 50);
  child.SetWidth(100);
  EXPECT_EQ(child.GetPosition(), (Position{50, 26}));

  parent.SetWindowRoot(true);
  View& growing = AddBox(parent, {150, 10, 190, 20}, 0);
  growing.SetKeepInWindow(true);
  growing.SetWidth(80);
  // From 150 a width of 80 would reach 230 in a window 200 wide, so the view moves left by 30.
  EXPECT_EQ(growing.GetX(), 120);
}

TEST_F(ViewTest, SettersTellTheControlEvenOfTheSameValueButLeaveTheSiblingsAlone) {
  Stack& stack = layer().CreateChild().SetLayout<Stack>();
  GeometrySpy& spy = layer().GetLastChild()->Add<GeometrySpy>();
  spy.log.clear();
  stack.arrangements = 0;
  spy.GetView().SetPosition({});
  spy.GetView().SetSize(0, 0);
  // Each setter reaches the control although the values are the old ones, while the layout, with
  // nothing moved, is not run.
  EXPECT_EQ(spy.log, "xywh");
  EXPECT_EQ(stack.arrangements, 0);
}

TEST_F(ViewTest, ALongListIsArrangedWithoutNestingAndItsHeightFollowsItsRows) {
  View& list = layer().CreateChild();
  list.SetAutoHeight(true);
  Stack& stack = list.SetLayout<Stack>();
  for (int i = 0; i < 300; ++i) list.Add<Control>().GetView().SetHeight(10);
  stack.arrangements = 0;
  list.GetFirstChild()->SetHeight(30);
  // One taller row moves the 299 below it; if each move led to another arranging, the count would
  // run into the hundreds.
  EXPECT_LE(stack.arrangements, 2);
  EXPECT_EQ(list.GetHeight(), 3020);

  list.GetLastChild()->SetVisible(false);
  list.RemoveChild(*list.GetFirstChild());
  EXPECT_EQ(stack.height_of_removed, 30);
  // Hiding the last row takes off 10 and removing the first one 30.
  EXPECT_EQ(list.GetHeight(), 2980);
  EXPECT_EQ(list.GetWidth(), 0);
}

TEST_F(ViewTest, AnAutoSizedViewKeepsItsExtraRoomWhenNoChildIsShown) {
  View& box = layer().CreateChild();
  box.SetLayout<Stack>();
  box.SetAutoSize(true);
  box.SetAutoSizeExtra({6, 3});
  View& child = box.CreateChild();
  child.SetSize(10, 10);
  // The child's 10 by 10 plus the extra 6 and 3; with the child hidden, the extra alone remains.
  EXPECT_EQ((Position{box.GetWidth(), box.GetHeight()}), (Position{16, 13}));
  child.SetVisible(false);
  EXPECT_EQ((Position{box.GetWidth(), box.GetHeight()}), (Position{6, 3}));
}

// As the rows of a setup form do when it opens: each learns its height in a deferred call of its own. What watches the
// list, as its scroll bar does, sees it only when it is arranged.
TEST_F(ViewTest, RowsResizedInOneRunOfDeferredCallsAreArrangedOnceAndInTheEndAsAtOnce) {
  View& list = layer().CreateChild();
  list.SetAutoHeight(true);
  std::vector<int> heights_seen;
  const auto resized = list.AddObserver(ViewChange::Height, [&] { heights_seen.push_back(list.GetHeight()); });
  Stack& stack = list.SetLayout<Stack>();
  std::vector<Ref<DeferredCall>> calls;
  for (int i = 0; i < 300; ++i) {
    View& row = list.Add<Control>().GetView();
    row.SetHeight(10);
    // The capture of row refers to the view in the list, not to a local of the loop, so it holds
    // when the call runs later. Heights repeat 10, 11, 12, which makes 300 rows 3300 high and the
    // last one 12.
    calls.push_back(MakeRef<DeferredCall>(app().GetDeferredCallList(), [&row, i] { row.SetHeight(10 + i % 3); }));
    calls.back()->Post();
  }
  stack.arrangements = 0;
  app().GetDeferredCallList().RunPending();
  EXPECT_LE(stack.arrangements, 2);
  EXPECT_EQ(list.GetLastChild()->GetY(), 3300 - 12);
  // A single entry: the observer is shown no height in between.
  EXPECT_EQ(heights_seen, std::vector{3300});

  // Outside such a run the list follows at once.
  list.GetFirstChild()->SetHeight(20);
  EXPECT_EQ(list.GetLastChild()->GetY(), 3300 - 12 + 10);
  EXPECT_EQ(list.GetHeight(), 3310);
}

TEST_F(ViewTest, AControlThatSizesItselfKeepsItsMargins) {
  auto& control = Add<ItemControl>(layer(), {{Property::AutoHeight, true}, {Property::VerticalMargin, 4}});
  control.GetView().SetHeight(40);
  control.GetView().SetWidth(200);
  EXPECT_EQ(control.GetView().GetHeight(), 40);
  control.GetInnerView().SetHeight(50);
  // The inner height of 50 plus the margin of 4 above and below.
  EXPECT_EQ(control.GetView().GetHeight(), 58);
}

TEST_F(ViewTest, RelinkingUndoesRaisesAndBringsNoRemovedChildBack) {
  View& parent = layer().CreateChild();
  parent.SetLayout<Stack>();
  for (uint32_t id = 1; id <= 4; ++id) parent.Add<Control>().GetView().SetId(id);
  parent.FindById(1)->Raise();
  parent.FindById(4)->Lower();
  // Raise moves a child to the end of the sibling order and Lower to its front; relinking returns
  // to the order of adding.
  EXPECT_EQ(IdsOfChildren(parent), (std::vector<uint32_t>{4, 2, 3, 1}));
  parent.FindById(2)->RemoveFromParent();
  parent.RelinkChildren();
  EXPECT_EQ(IdsOfChildren(parent), (std::vector<uint32_t>{1, 3, 4}));
}

TEST_F(ViewTest, ObserversRunOncePerPassYoungestFirstAndOnlyWhileHeld) {
  View& view = layer().CreateChild();
  std::string log;
  const auto moved = view.AddObserver(ViewChange::X, [&] { log += "x"; });
  const auto repainted = view.AddObserver(ViewChange::Repaint, [&] { log += "r"; });
  auto dropped = view.AddObserver(ViewChange::X, [&] { log += "!"; });
  view.SetX(1);
  view.SetX(2);
  view.SetY(3);
  dropped = nullptr;
  Draw();
  // Two moves make one call in the pass, and moving alone is no repaint. The dropped observer was
  // let go before the pass, so it hears nothing of moves made while it was held.
  EXPECT_EQ(log, "x");
  view.Raise();
  Draw();
  EXPECT_EQ(log, "xrx");
}

TEST_F(ViewTest, ADeferredCallThatPostsItselfRunsAgainAtOnce) {
  int runs = 0;
  Ref<DeferredCall> call;
  // Clearing the reference from within the run gives up the one the test holds, so the list has to
  // keep the call alive until it returns. The void cast gives both branches the same type.
  call = MakeRef<DeferredCall>(app().GetDeferredCallList(), [&] { ++runs < 3 ? call->Post() : void(call = nullptr); });
  call->Post();
  app().GetDeferredCallList().RunPending();
  EXPECT_EQ(runs, 3);
}

TEST_F(ViewTest, HitTestFindsTheTopmostAcceptingViewEvenOutsideItsParent) {
  View& parent = AddBox(layer(), {0, 0, 100, 100}, 0);
  View& low = AddBox(parent, {50, 50, 150, 150}, 0);
  View& high = AddBox(parent, {50, 50, 150, 150}, 0);
  const auto hit = [&](int at) { return layer().HitTest(at, at, View::HitMode::AcceptingPointer); };
  low.SetAcceptsPointer(true);
  // The point (120, 120) lies outside the parent, which doesn't clip its children until it becomes
  // a window root; from then on the layer is hit there.
  EXPECT_EQ(hit(120), &low);
  EXPECT_EQ(layer().HitTest(120, 120, View::HitMode::AnyView), &high);
  high.SetAcceptsPointer(true);
  EXPECT_EQ(hit(120), &high);
  high.SetVisible(false);
  parent.SetWindowRoot(true);
  EXPECT_EQ(hit(60), &low);
  EXPECT_EQ(hit(120), &layer());
}

TEST_F(ViewTest, TheFocusSearchReentersAGroupWhereItLeftAndAScopeMarksThatView) {
  View& scope = layer().CreateChild();
  View& group = scope.CreateChild();
  std::vector<ItemControl*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(&Add<ItemControl>(group, {{Property::Focusable, true}}));
    Enable(*items.back(), i == 0 ? ControlState::Grayed : ControlState::Normal);
  }
  // The first item is grayed, so the search forward finds the second.
  EXPECT_EQ(View::FindNextFocusable(&scope), &items[1]->GetView());
  EXPECT_EQ(View::FindPrevFocusable(&scope), &items[2]->GetView());

  scope.SetFocusScope(true);
  scope.SetFocusChild(&group);
  // Two turns, so that the second has to take the mark off the item that got it in the first.
  for (ItemControl* item : {items[1], items[2]}) {
    group.SetFocusChild(&item->GetView());
    scope.UpdateFocusChain();
  }
  // The search enters the group at its remembered child, not at the first one that could take the
  // focus.
  EXPECT_EQ(View::FindNextFocusable(&scope), &items[2]->GetView());
  EXPECT_FALSE(items[1]->IsInFocusChain());
  EXPECT_TRUE(items[2]->IsInFocusChain());
}

}  // namespace
}  // namespace ovi
