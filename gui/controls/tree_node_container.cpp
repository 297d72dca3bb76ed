/*
 * Shows a tree node as a few header views and a content view that holds the label and the child
 * nodes. Expanding changes the children's visibility; TreeLayout stacks the visible ones, and its
 * LaidOut notice makes the node take up the new extent if its height is automatic. Up and Down
 * walk the tree in screen order through PrevNode and NextNode, and focusing a node scrolls the
 * enclosing list. Paging builds on both: it moves the focus node by node and watches how far the
 * list has gone.
 */
#include "gui/controls/tree_node_container.h"

#include <algorithm>

#include "gui/controls/container_focus.h"
#include "gui/controls/label_parts.h"
#include "gui/controls/value_text.h"
#include "gui/controls/vertical_list_container.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/label_control.h"

namespace ovi {
namespace {

constexpr int kHeaderHeight = 23;
constexpr int kIndent = 20;
constexpr int kFontSize = 20;
constexpr kit::Color kFocusedHighlight = 0x55FFFFFF;
constexpr kit::Color kHoveredHighlight = 0x33FFFFFF;
// From the header's right end to the action icon's.
constexpr int kActionIconMargin = 5;
// Where the pointer counts as being on the action icon, with x from the header's right end.
constexpr kit::IntRect kActionIconZone{-14, 7, -4, 22};
// Where a click does.
constexpr kit::IntRect kActionZone{1 - kHeaderHeight, 1, 1, kHeaderHeight + 1};

// FindNode passes null here once the siblings run out, so `view` is read only behind the test of
// `node`.
CTreeNodeContainer* AsReachableNode(const View* view) {
  CTreeNodeContainer* node = ControlAs<CTreeNodeContainer>(view);
  return node && node->IsActive() && view->GetHeight() != 0 ? node : nullptr;
}

// The first node from `view` on that the user can get to, going through its siblings.
CTreeNodeContainer* FindNode(const View* view, Edge towards) {
  // Start walks back through the previous siblings and End walks on through the next ones. `view`
  // itself is tried first.
  while (view && !AsReachableNode(view))
    view = towards == Edge::Start ? view->GetPrevSibling() : view->GetNextSibling();
  return AsReachableNode(view);
}

template <typename Container>
Container* FindAncestor(const View& view) {
  // The search begins at the parent, so a node never finds itself as its own ancestor.
  const View* above = view.GetParent();
  while (above && !ControlAs<Container>(above)) above = above->GetParent();
  return ControlAs<Container>(above);
}

}  // namespace

// The header's label and the shown child nodes, one below the other and indented.
class TreeLayout final : public Layout {
 public:
  void Configure(Position start, int spacing) {
    start_ = start;
    spacing_ = spacing;
  }
  // The height that the last Arrange came to, with the start gap counted both above and below.
  // OnHeightChanged reads it.
  int GetExtent() const { return extent_; }

  void Arrange(View& view) override {
    // With a start of 2, a spacing of 4 and two children 23 high, the children land at 2 and 29.
    // The extent is 29 + 23 + 2 = 54, so the spacing after the last child does not count.
    int y = start_.y;
    extent_ = 0;
    for (View* child : view.GetChildrenInAddedOrder()) {
      // Hidden children take no room, which is how collapsing a node shrinks it to its header.
      if (!child->GetVisible()) continue;
      child->SetPosition({start_.x + kIndent, y});
      extent_ = y + child->GetHeight() + start_.y;
      y += child->GetHeight() + spacing_;
    }
  }

 private:
  Position start_;
  int spacing_ = 0;
  int extent_ = 0;
};

// The header's parts are views, not painting: an expanded node may be many screens tall.
CTreeNodeContainer::CTreeNodeContainer(View& view)
    : ItemControl(view),
      highlight_(GetInnerView().CreateChild()),
      marker_(GetInnerView().CreateChild()),
      action_icon_(GetInnerView().CreateChild()),
      content_(GetInnerView().CreateChild()),
      layout_(content_.SetLayout<TreeLayout>()),
      label_(content_.Add<LabelControl>()),
      layout_observer_(content_.AddObserver(ViewChange::LaidOut, [this] { OnHeightChanged(); })) {
  SetOwner(kClassTag);
  highlight_.SetHeight(kHeaderHeight);
  label_.SetFontSize(GetApp().ScaleY(kFontSize));
  label_.GetView().SetColor(kit::kWhite);
  label_.GetView().SetAutoWidth(true);
  label_.GetView().SetHeight(kHeaderHeight);
}

void CTreeNodeContainer::ApplyProperty(const PropertyRecord& record) {
  switch (record.id()) {
    case Property::Expandable:
      expandable_ = record.AsBool();
      break;
    case Property::ExpandedMarker:
      expanded_marker_id_ = record.AsImageId();
      break;
    case Property::CollapsedMarker:
      collapsed_marker_id_ = record.AsImageId();
      break;
    case Property::NodeActionIcon:
      action_icon_id_ = record.AsImageId();
      break;
    case Property::HoveredNodeActionIcon:
      hovered_action_icon_id_ = record.AsImageId();
      break;
    default:
      ApplyLabelProperty(label_, record);
  }
}

void CTreeNodeContainer::OnPropertiesApplied() {
  const ItemStyle& style = GetStyle();
  ApplyFont(label_, style);
  const ChildPlacement& placement = style.placement;
  layout_.Configure({GetApp().ScaleX(placement.start_x), GetApp().ScaleY(placement.start_y)},
                    GetApp().ScaleY(placement.vertical_gap));
  content_.Relayout();
  // A view that already has a width keeps it.
  if (GetView().GetWidth() == 0) GetView().SetWidth(GetRowWidth());
  OnHeightChanged();
  UpdateVisualState();
}

// Each level is one indent narrower than its parent, so that all headers end at the same place.
int CTreeNodeContainer::GetRowWidth() const {
  // The parent of a nested node is the content view of the node above, which has that node's row
  // width. Under a parent 400 wide the outer node gets 380 and its child 360.
  const View* parent = GetView().GetParent();
  return parent ? parent->GetWidth() - kIndent : 0;
}

void CTreeNodeContainer::OnWidthChanged() {
  // The parts are measured from the parent and not from this view's own width.
  for (View* part : {&GetInnerView(), &content_, &highlight_}) part->SetWidth(GetRowWidth());
}

void CTreeNodeContainer::OnHeightChanged() {
  const View& view = GetView();
  // This also runs after the content has been laid out, so an automatic height follows the
  // children. A fixed height gives up its margin twice: 60 with a margin of 5 leaves 50.
  const int height = view.GetAutoHeight() ? layout_.GetExtent() : view.GetHeight() - 2 * GetVerticalMargin();
  GetInnerView().SetHeight(height);
  content_.SetHeight(height);
}

void CTreeNodeContainer::SetValue(ItemValue value) {
  ItemControl::SetValue(std::move(value));
  if (const auto text = FormatItemValue(GetValue(), GetValueType())) label_.SetText(*text);
}

void CTreeNodeContainer::SetState(ControlState state) {
  // To a tree, grayed is as good as hidden.
  ItemControl::SetState(state == ControlState::Normal ? state : ControlState::Hidden);
  // A node that becomes Normal under a collapsed parent must stay out of sight. The parent's
  // SetExpanded shows it later, because it asks for IsActive again.
  const CTreeNodeContainer* parent = FindParentNode();
  if (parent && !parent->expanded_) GetView().SetVisible(false);
  Collapse();
}

void CTreeNodeContainer::SetExpanded(bool expanded) {
  expanded_ = expanded;
  // Only direct children change. A child node keeps its own expanded_, so a subtree comes back the
  // way it was left. Children without an item control are passed over.
  for (const Ref<View>& child : content_.GetChildren()) {
    if (const ItemControl* item = ItemControlOf(child.get())) child->SetVisible(expanded && item->IsActive());
  }
  UpdateVisualState();
}

void CTreeNodeContainer::UpdateVisualState() {
  // The focus outranks the pointer, and a background colour from the style, unless it is 0,
  // outranks both.
  const kit::Color usual = IsFocused() ? kFocusedHighlight : IsHovered() ? kHoveredHighlight : kit::kTransparent;
  const kit::Color given = GetStyle().background_color[GetLook()];
  highlight_.SetBackgroundColor(given != 0 ? given : usual);
  if (GetStyle().text_color_given) ShowTextColor(label_, GetStyle().text_color[GetLook()]);
  ShowIcon(marker_, !expandable_ ? 0 : expanded_ ? expanded_marker_id_ : collapsed_marker_id_);

  // The action icon needs both of its images. With only one of them given it is never shown.
  const bool offers_action = IsHovered() && action_icon_id_ && hovered_action_icon_id_;
  ShowIcon(action_icon_, !offers_action ? 0 : icon_hovered_ ? hovered_action_icon_id_ : action_icon_id_);
  // ShowIcon gives the icon its width, so the place is worked out after it. In an inner view 380
  // wide, an icon 10 wide goes to 380 - 10 - 5 = 365.
  action_icon_.SetX(GetInnerView().GetWidth() - action_icon_.GetWidth() - kActionIconMargin);
}

// At its own size, in the middle of the header's height. Image 0 is none.
void CTreeNodeContainer::ShowIcon(View& view, uint16_t image) const {
  // The size below is read from the image, so a view without a loaded one is treated like image 0.
  const bool shown = view.ShowImage({.file = GetStyle().image[Look::Normal].file, .id = image}) && view.GetImage();
  view.SetHasImage(shown);
  if (!shown) return;
  view.SetSize(view.GetImage()->width(), view.GetImage()->height());
  // Both halves are rounded down: an image 11 high is placed at 11 - 5 = 6.
  view.SetY(kHeaderHeight / 2 - view.GetHeight() / 2);
}

void CTreeNodeContainer::Activate() { NotifyIfFocusable(ItemEvent::Commit, kItemAction); }

void CTreeNodeContainer::OnClick(const PointerInfo& pointer) {
  // The strip where the marker lies toggles the node, and on a node that is not expandable a click
  // there does nothing. The rest of the header reacts only inside kActionZone, whose x counts from
  // the right end: at a width of 380, x = 370 is tested as -10.
  if (pointer.x <= kIndent) {
    if (expandable_) SetExpanded(!expanded_);
  } else if (kActionZone.Contains(pointer.x - GetInnerView().GetWidth(), pointer.y)) {
    Activate();
  }
}

void CTreeNodeContainer::OnPointerEnter(const PointerInfo& pointer) {
  if (!IsActive()) return;
  // Set ahead of the redraw, which chooses between the two action icons by it.
  icon_hovered_ = kActionIconZone.Contains(pointer.x - GetInnerView().GetWidth(), pointer.y);
  ItemControl::OnPointerEnter(pointer);
  UpdateVisualState();
}

void CTreeNodeContainer::OnPointerLeave(const PointerInfo& pointer) {
  icon_hovered_ = false;
  OnPointerLeaveAndRedraw(pointer);
}

void CTreeNodeContainer::OnFocus() {
  OnFocusAndRedraw();
  // The list has already moved when FocusGained is reported.
  ScrollIntoViewNow();
  NotifyIfFocusable(ItemEvent::FocusGained);
}

void CTreeNodeContainer::OnBlur() {
  OnBlurAndRedraw();
  NotifyIfFocusable(ItemEvent::FocusLost);
}

bool CTreeNodeContainer::HandleCommand(BrowserAction action) {
  switch (action) {
    case BrowserAction::Left:
    case BrowserAction::Right:
      // A node that cannot expand leaves these keys to the base class. An expandable one uses them
      // up even if it is already in the wanted state.
      if (!expandable_) return ItemControl::HandleCommand(action);
      SetExpanded(action == BrowserAction::Right);
      return true;
    case BrowserAction::Up:
    case BrowserAction::Down:
      // With no neighbour the focus stays, and the key still counts as handled.
      if (const CTreeNodeContainer* node = GetNeighbour(DirectionOf(action))) GetApp().FocusView(node->GetView());
      return true;
    case BrowserAction::PageUp:
    case BrowserAction::PageDown:
      MovePage(DirectionOf(action));
      return true;
    case BrowserAction::Tab:
      return ItemControl::HandleCommand(action);
    case BrowserAction::Enter:
      Activate();
      return true;
    default:
      return false;
  }
}

void CTreeNodeContainer::OnCommand(ContainerEvent event) {
  switch (event) {
    case ContainerEvent::Relink:
      return RelinkInParent(GetView());
    case ContainerEvent::NavUp:
    case ContainerEvent::NavDown:
      HandleCommand(*ActionOfNavigationEvent(event));
      return;
    case ContainerEvent::RevealFocused:
    case ContainerEvent::NavTab:
      return PassUp(event);
    case ContainerEvent::CollapseAll:
    case ContainerEvent::ExpandAll:
      return OnBroadcast(event == ContainerEvent::ExpandAll);
    case ContainerEvent::Focus:
      return RecordFocus(GetView());
    default:
      return;
  }
}

// The list goes back to its first row, which is also where the focus will enter it next.
void CTreeNodeContainer::OnBroadcast(bool expand) {
  CVerticalListContainer* list = FindListAncestor();
  // Only the first reachable node of the list passes this test, so a broadcast to many nodes
  // resets the list once.
  if (list && FindNode(list->GetContentView().GetFirstChild(), Edge::End) == this) {
    const View* focused = GetApp().GetFocusGroup().GetFocusedView();
    if (focused && focused->IsDescendantOf(list->GetView())) {
      GetApp().FocusView(GetView());
    } else {
      // The focus is not in this list and stays where it is. Calling the pair directly still
      // scrolls the node into sight, and the second call takes the focused look away again.
      OnFocus();
      OnBlur();
    }
  }
  SetExpanded(expand);
}

CVerticalListContainer* CTreeNodeContainer::FindListAncestor() const {
  return FindAncestor<CVerticalListContainer>(GetView());
}

CTreeNodeContainer* CTreeNodeContainer::FindParentNode() const { return FindAncestor<CTreeNodeContainer>(GetView()); }

CTreeNodeContainer* CTreeNodeContainer::FindChildNode(Edge edge) const {
  // A collapsed node's children are left out here, so neither PrevNode nor NextNode steps into
  // them.
  if (!expandable_ || !expanded_) return nullptr;
  return edge == Edge::Start ? FindNode(content_.GetFirstChild(), Edge::End)
                             : FindNode(content_.GetLastChild(), Edge::Start);
}

CTreeNodeContainer* CTreeNodeContainer::PrevNode() const {
  // The header above is the deepest last node shown under the previous sibling, or the parent if
  // there is no such sibling. With A expanded over A1 and A2 and followed by B, the one above B is
  // A2, and the one above A1 is A.
  CTreeNodeContainer* node = FindNode(GetView().GetPrevSibling(), Edge::Start);
  if (!node) return FindParentNode();
  while (CTreeNodeContainer* last_child = node->FindChildNode(Edge::End)) node = last_child;
  return node;
}

CTreeNodeContainer* CTreeNodeContainer::NextNode() const {
  // A shown child comes first, then the next sibling, then the next sibling of the nearest
  // ancestor that has one. In the same tree A leads to A1, and A2 leads to B by way of A. After
  // the last header the result is null.
  if (CTreeNodeContainer* first_child = FindChildNode(Edge::Start)) return first_child;
  for (const CTreeNodeContainer* node = this; node; node = node->FindParentNode()) {
    if (CTreeNodeContainer* sibling = FindNode(node->GetView().GetNextSibling(), Edge::End)) return sibling;
  }
  return nullptr;
}

void CTreeNodeContainer::ScrollIntoViewNow() {
  CVerticalListContainer* list = FindListAncestor();
  if (!list) return;
  const kit::IntRect viewport = list->GetInnerView().GetBounds();
  // Only the header has to fit, since the node may be taller than the list. With a viewport from
  // 100 to 500, a header at 600 is wanted at 477, so the rows move up by 123; one at 40 is wanted
  // at 100, so they move down by 60. A header already in sight moves nothing.
  const int top = GetView().GetAbsY();
  const int shown_top = std::max(std::min(top, viewport.bottom - kHeaderHeight), viewport.top);
  View& rows = list->GetContentView();
  rows.SetY(rows.GetY() + shown_top - top);
}

// The focus goes on from node to node, each scrolling itself into view, until the list has moved by its own height.
void CTreeNodeContainer::MovePage(Edge towards) {
  CVerticalListContainer* list = FindListAncestor();
  if (!list) return;
  const View& rows = list->GetContentView();
  const int page = list->GetInnerView().GetHeight();
  // The rows' y falls below 0 as the list scrolls down, so -start is what lies hidden above. With
  // rows 1000 high, a page of 400 and a start of -500, paging down has 1000 - 500 - 400 = 100 left
  // and paging up moves the full 400.
  const int start = rows.GetY();
  const int step = std::min(page, towards == Edge::Start ? -start : rows.GetHeight() + start - page);

  // Nodes already in sight take the focus without moving the list, so the distance is measured
  // anew in each round. With nothing left to scroll, the focus does not move. Focusing reports to
  // listeners that may remove the node, hence the weak reference and the second test.
  for (Weak<CTreeNodeContainer> node = GetNeighbour(towards); node && std::abs(rows.GetY() - start) < step;) {
    GetApp().FocusView(node->GetView());
    if (node) node = node->GetNeighbour(towards);
  }
}

}  // namespace ovi
