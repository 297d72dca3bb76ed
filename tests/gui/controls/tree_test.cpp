// The tree, and the rows of the favourites list that stands beside it.
#include <map>

#include "gui/controls/icon_label_control.h"
#include "gui/controls/item_row_container.h"
#include "gui/controls/tree_node_container.h"
#include "gui/controls/vertical_list_container.h"
#include "resources/images/controls.h"
#include "tests/gui/controls/container_fixture.h"

namespace ovi {
namespace {

using efi::ScanCode;

constexpr int kRowHeight = 23;

// Widens the text one char at a time, which is right for ASCII only.
void ShowText(ItemControl& control, std::string_view text) {
  control.SetValueType(ValueTypeCode::String);
  control.SetValue(std::u16string(text.begin(), text.end()));
}

// A node's name is its parent's and one more character.
class TreeTest : public ContainerTest {
 protected:
  TreeTest() {
    // Parents come before their children in this list, because Node() throws for a name not yet
    // stored. Cutting the last character of a1x gives a1, and cutting that of a gives an empty
    // name, which stands for the list itself.
    for (const std::string name : {"a", "a1", "a1x", "a1y", "a2", "a3", "b", "b1", "c"}) {
      const std::string parent = name.substr(0, name.size() - 1);
      auto& node =
          Add<CTreeNodeContainer>((parent.empty() ? static_cast<ItemControl&>(list_) : Node(parent)).GetContentView(),
                                  {{Property::AutoHeight, true},
                                   {Property::Focusable, true},
                                   {Property::TextSize, 14},
                                   {Property::Expandable, name == "a" || name == "a1" || name == "b"},
                                   {Property::CollapsedMarker, ImageId::ClockSettings},
                                   {Property::ExpandedMarker, ImageId::DropDownArrowFocused},
                                   {Property::NodeActionIcon, ImageId::ClockSettings},
                                   {Property::HoveredNodeActionIcon, ImageId::DropDownArrowFocused}});
      ShowText(node, name);
      // The grayed a2 lets the walks show that such a node is passed over.
      Enable(node, name == "a2" ? ControlState::Grayed : ControlState::Normal);
      nodes_[name] = &node;
    }
    app().FocusFirst();
    Draw();
  }

  CTreeNodeContainer& Node(const std::string& name) { return *nodes_.at(name); }
  // The nodes that have the focus after each key.
  std::string Walk(const std::vector<ScanCode>& keys) {
    std::string path;
    for (const ScanCode key : keys) {
      bed::Press(key);
      // Goes through the whole map instead of asking for one focus, so two nodes that both claim
      // it would both show up, and none leaves a gap. It dereferences every entry, so a removed
      // node has to be erased from the map first.
      for (const auto& [name, node] : nodes_) path += node->IsFocused() ? name + " " : "";
    }
    return path;
  }
  // Draws afterwards so that heights and positions are up to date when a test reads them.
  void Broadcast(ContainerEvent event) {
    list_.GetView().BroadcastCommand(event);
    Draw();
  }
  // Works only while the shown rows have the same height and no spacing between them.
  int ShownRows() const { return list_.GetContentView().GetHeight() / kRowHeight; }

  // The viewport holds four rows. Members are built before the constructor's body runs, so the
  // list and the map are ready when it fills them.
  CVerticalListContainer& list_ = AddContainer<CVerticalListContainer>(layer(), 300, 4 * kRowHeight);
  std::map<std::string, CTreeNodeContainer*> nodes_;
};

TEST_F(TreeTest, KeysWalkTheShownNodesDepthFirst) {
  using enum ScanCode;
  EXPECT_EQ(ShownRows(), 3);
  // The first Right opens a and leaves the focus there, and the second does the same for a1. From
  // a1y the walk climbs out to a3, past the grayed a2, and the last Down finds nothing after c.
  EXPECT_EQ(Walk({Right, Down, Right, Down, Down, Down, Down, Down, Down}), "a a1 a1 a1x a1y a3 b c c ");
  // These are a, a1, a1x, a1y, a3, b and c: the grayed a2 takes up no row, and b is still closed.
  EXPECT_EQ(ShownRows(), 7);
  // Following the focus has scrolled the list just far enough for c to end at the bottom of the
  // viewport.
  EXPECT_EQ(Node("c").GetView().GetBounds().bottom, 4 * kRowHeight);
  // Left closes a1 and keeps the focus on it, so the next Down skips its children and goes to a3.
  EXPECT_EQ(Walk({Up, Up, Up, Up, Up, Left, Down, Up, Up, Up}), "b a3 a1y a1x a1 a1 a3 a1 a a ");
  EXPECT_EQ(ShownRows(), 5);
}

TEST_F(TreeTest, BroadcastsOpenAndCloseEverythingAndPagingMovesByTheViewport) {
  using enum ScanCode;
  // Three rows fit into a viewport of four, so there is nothing to page through.
  EXPECT_EQ(Walk({PageDown}), "a ");
  Broadcast(ContainerEvent::ExpandAll);
  EXPECT_EQ(ShownRows(), 8);
  // Eight rows make two viewports, so one PageDown goes from the first row to the last.
  EXPECT_EQ(Walk({PageDown, PageUp, PageDown, Up}), "c a c b1 ");
  Broadcast(ContainerEvent::CollapseAll);
  EXPECT_EQ(ShownRows(), 3);
  // The focus was on b1, which the collapse hides. It moves to the first node rather than to the
  // parent b, and the list scrolls back to its top.
  EXPECT_EQ(Focused(), &Node("a").GetView());
  EXPECT_EQ(Node("a").GetView().GetAbsY(), 0);
}

TEST_F(TreeTest, AClickTogglesAtTheMarkerAndActsAtTheIcon) {
  auto& reports = Record(Node("a1"));
  bed::Click(10, 10);
  EXPECT_TRUE(Node("a").IsExpanded());
  // With a open, a1 is the second row. A click on its text only focuses it, while the icon near
  // the right edge and the Enter key both commit.
  bed::Click(150, kRowHeight + 10);
  EXPECT_EQ(TakeEvents(reports), std::vector{ItemEvent::FocusGained});
  bed::Click(270, kRowHeight + 10);
  bed::Press(efi::kCharEnter);
  EXPECT_EQ(TakeEvents(reports), std::vector(2, ItemEvent::Commit));
}

TEST_F(TreeTest, ARemovedNodeLeavesTheOthersLinked) {
  using enum ScanCode;
  Broadcast(ContainerEvent::ExpandAll);
  // The pointer is taken out before the removal and its entry erased, since Walk would otherwise
  // dereference null.
  std::exchange(nodes_["a1x"], nullptr)->GetView().RemoveFromParent();
  nodes_.erase("a1x");
  // Relinking joins the children that remain, so that Up from a1y reaches a1 and not the removed
  // node.
  Node("a1").GetContentView().RelinkChildren();
  app().FocusView(Node("a3").GetView());
  EXPECT_EQ(Walk({Up, Up}), "a1y a1 ");
}

class IconLabelTest : public TreeTest {
 protected:
  IconLabelControl& AddFavorite(std::string_view text) {
    auto& row = AddContainer<IconLabelControl>(favorites_.GetContentView(), 280, 26,
                                               {{Property::TextSize, 14},
                                                {Property::LabelX, 8},
                                                {Property::TextColor, kit::kWhite},
                                                {Property::GrayedTextColor, 0xFF5F6368},
                                                {Property::FocusedBackgroundColor, 0xFF1C6C7E},
                                                {Property::HoveredBackgroundColor, 0xFF3C4043},
                                                {Property::ActionIcon, ImageId::ClockSettings},
                                                {Property::HoveredActionIcon, ImageId::DropDownArrowFocused}});
    ShowText(row, text);
    Enable(row);
    return row;
  }

  // Built after the tree's constructor has run, so the tree already has the focus when this list
  // appears. It starts at x = 320, beside the tree's 300, and has a focus scope of its own.
  CVerticalListContainer& favorites_ =
      AddContainer<CVerticalListContainer>(layer(), 300, 100, {{Property::X, 320}, {Property::FocusScope, true}});
};

TEST_F(IconLabelTest, KeysAndButtonsAskForTheActionOrItsAlternative) {
  IconLabelControl& row = AddFavorite("Boot order");
  auto& reports = Record(row);
  const auto requests = [&] {
    app().FocusView(row.GetView());
    // Three keys and four clicks follow, at the label and near the row's right edge, but only four
    // requests are expected.
    for (const bed::Key key : {bed::Key(ScanCode::Delete), {efi::kCharEnter}, {ScanCode::F4}}) bed::Press(key);
    for (const bed::Button button : {bed::Button::Left, bed::Button::Middle}) {
      bed::Click(400, 10, button);
      bed::Click(590, 10, button);
    }
    std::vector<uint64_t> values;
    // std::get throws if a report holds another kind of value, so an unrelated report would fail
    // the test as well.
    for (const ItemReport& report : std::exchange(reports, {})) values.push_back(std::get<uint64_t>(report.value));
    return values;
  };
  EXPECT_EQ(requests(), (std::vector{kItemAction, kItemAlternativeAction, kItemAction, kItemAlternativeAction}));
  Enable(row, ControlState::Grayed);
  EXPECT_TRUE(requests().empty());
}

TEST_F(IconLabelTest, TreeAndRowsMatchTheirPicture) {
  Broadcast(ContainerEvent::ExpandAll);
  // This row gets the focus first and then loses it to the tree, so the picture shows it as the
  // last focused row of a list without the focus.
  app().FocusView(AddFavorite("Last focused here").GetView());
  AddFavorite("Normal");
  Enable(AddFavorite("Grayed"), ControlState::Grayed);
  const IconLabelControl& hovered = AddFavorite("Hovered");
  app().FocusView(Node("a1").GetView());
  // There is only one pointer, and it goes to the favourites row, so the node is told of its hover
  // directly.
  Node("a1x").GetView().OnHover({});
  HoverOver(hovered.GetView());
  EXPECT_TRUE(bed::MatchesPicture("tree_and_favorites", Snapshot({0, 0, 620, 100})));
}

TEST_F(IconLabelTest, BuildingAndDroppingListsOverAndOverLeaksNothing) {
  const auto build_and_drop = [&] {
    auto& list = AddContainer<CVerticalListContainer>(layer(), 300, 100);
    auto& row = AddContainer<ItemRowContainer>(list.GetContentView(), 300, 0, {{Property::AutoHeight, true}});
    // The last cell has the focus when the list is removed, so whatever the app holds for the
    // focus is part of what must be freed.
    app().FocusView(AddCells(row, 9).back());
    favorites_.ApplyProperties({{Property::Spacing, 2}});
    Node("a").ApplyProperties({{Property::AutoHeight, true}});
    bed::Press(ScanCode::End);
    list.GetView().RemoveFromParent();
    app().ClearFocusGroups();
    Draw();
  };
  // The first round lets allocations that are made once settle before the heap is measured. After
  // that, 20 rounds may add 1024 bytes together, so a leak of 52 bytes a round is enough to fail.
  build_and_drop();
  const size_t held = bed::HeapBytes();
  for (int round = 0; round < 20; ++round) build_and_drop();
  EXPECT_LE(bed::HeapBytes(), held + 1024);
}

}  // namespace
}  // namespace ovi
