#pragma once

#include "gui/framework/item_control.h"

namespace ovi {

class CVerticalListContainer;
class LabelControl;
class TreeLayout;

// One node of a tree that lies in a vertical list: a header row and, indented below it while the node is expanded, its
// child nodes. Enter, or a click on the icon at the header's right end, commits kItemAction. The node also reports
// gaining and losing the focus.
class CTreeNodeContainer final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"CTreeNodeContainer"};

  explicit CTreeNodeContainer(View& view);

  View& GetContentView() override { return content_; }

  bool IsExpanded() const { return expanded_; }
  void Collapse() { SetExpanded(false); }
  void Expand() { SetExpanded(true); }
  void Activate();

  void SetValue(ItemValue value) override;
  // Also collapses the node. A grayed node is hidden as well.
  void SetState(ControlState state) override;

  void OnClick(const PointerInfo& pointer) override;
  void OnThirdButton(const PointerInfo&) override {}
  void OnPointerEnter(const PointerInfo& pointer) override;
  void OnPointerLeave(const PointerInfo& pointer) override;
  bool HandleCommand(BrowserAction action) override;
  void OnCommand(ContainerEvent event) override;
  void OnFocus() override;
  void OnBlur() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;
  void UpdateVisualState() override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  void SetExpanded(bool expanded);
  int GetRowWidth() const;
  void OnBroadcast(bool expand);
  void ShowIcon(View& view, uint16_t image) const;

  CVerticalListContainer* FindListAncestor() const;
  CTreeNodeContainer* FindParentNode() const;
  // The first or last child node that is shown.
  CTreeNodeContainer* FindChildNode(Edge edge) const;
  // The headers above and below this one on the screen.
  CTreeNodeContainer* PrevNode() const;
  CTreeNodeContainer* NextNode() const;
  CTreeNodeContainer* GetNeighbour(Edge towards) const { return towards == Edge::Start ? PrevNode() : NextNode(); }
  void ScrollIntoViewNow();
  void MovePage(Edge towards);

  View& highlight_;
  View& marker_;
  View& action_icon_;
  View& content_;
  TreeLayout& layout_;
  LabelControl& label_;
  Ref<DeferredCall> layout_observer_;
  uint16_t collapsed_marker_id_ = 0;
  uint16_t expanded_marker_id_ = 0;
  uint16_t action_icon_id_ = 0;
  uint16_t hovered_action_icon_id_ = 0;
  bool expandable_ = false;
  bool expanded_ = false;
  bool icon_hovered_ = false;
};

}  // namespace ovi
