#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/ref.h"
#include "gui/framework/item_control.h"
#include "gui/frontend/items/item.h"
#include "gui/frontend/items/item_table.h"

namespace ovi {

class Page;

// An item in its page's tree, with the control that shows it. Controls are made when they can first be seen: by the
// page's Show, or by a Refresh. A hidden item has its own control, but those of its children wait.
class ItemNode : public RefCounted, public Item {
 public:
  // Builds the table's whole tree.
  explicit ItemNode(const ItemSpec& spec);
  ~ItemNode() override;

  LayoutTypeId type() const { return type_; }
  ValueTypeCode value_type() const { return value_type_; }
  // Its styles merged, in reference pixels.
  std::span<const PropertyRecord> properties() const { return properties_; }

  // The tree. New items appear at the next Refresh; removed ones go at once.

  ItemNode& Append(const ItemSpec& spec) { return Add<ItemNode>(spec); }
  // Appends a new item of a derived class.
  template <typename Node, typename... Arguments>
  Node& Add(Arguments&&... arguments) {
    const Ref<Node> node = MakeRef<Node>(std::forward<Arguments>(arguments)...);
    Insert(children_.size(), node);
    return *node;
  }
  void Insert(size_t position, Ref<ItemNode> child);
  // The item dies, unless someone else holds it.
  void RemoveFromParent();
  // From the child at this position on.
  void RemoveChildren(size_t first = 0);

  ItemNode* parent() const { return parent_; }
  ItemNode* previous_sibling() const;
  std::span<const Ref<ItemNode>> children() const { return children_; }
  // Null while the item is not in a page's tree.
  Page* page() const;

  // The first descendant of that name, depth first.
  ItemNode* Find(ItemId id);
  // The same, for one that the table is known to have.
  ItemNode& operator[](ItemId id) { return *Find(id); }
  // The innermost item of this subtree whose control holds the view.
  ItemNode* FindByView(const View& view);

  // The control.

  // On top of the styles that it has. Texts and bytes in properties are only referred to, and must outlive the item.
  ItemNode& AddStyle(Style style);
  // Asks the subtree's sources again, shows what has changed, and makes the controls that are missing.
  void Refresh();
  // Gives the focus to the item, or else to the first within it that can take it, and scrolls that into sight. False
  // when none can, as on a page that is not shown.
  bool Focus();
  // Only scrolls it into sight.
  void Reveal();

  // Null until the control has been made.
  View* view() const { return view_.get(); }
  ItemControl* control() const { return ItemControlOf(view()); }
  // `Class` must be the one that the item's layout type builds.
  template <typename Class>
  Class* control() const {
    return static_cast<Class*>(control());
  }

 protected:
  // Before each refresh of the children, for an item that makes them itself.
  virtual void PrepareChildren() {}
  // For an item that makes its children's controls only as they come into sight, as a long list does. Asked at each
  // refresh for every child that has no control yet: true when that one waits.
  virtual bool LeavesForLater(ItemNode&) { return false; }
  // A child's control has just been made, and is not styled yet.
  virtual void OnChildMade(ItemNode&) {}
  // A child without a control is to take the focus or to be revealed: it needs its control now.
  virtual void MakeNow(ItemNode&) {}
  // Makes the controls that these children lack, and brings them up to date, as one batch.
  void MakeChildren(std::span<ItemNode* const> children);

 private:
  friend class Page;

  void OnChanged() override;
  void OnReport(ItemReport& report);

  bool CanBeSeen() const;
  void RefreshSubtree();
  void CreateWidgetForItem();
  void DropWidgets();
  void ApplyStyle();
  void UpdateWidget();
  void UpdateValue(ItemControl& widget);
  void RegisterFocusables(bool reachable);

  const LayoutTypeId type_;
  const ItemId id_;
  const ValueTypeCode value_type_;
  std::vector<PropertyRecord> properties_;  // in reference pixels

  ItemNode* parent_ = nullptr;
  Page* page_ = nullptr;  // of a root
  std::vector<Ref<ItemNode>> children_;

  Ref<View> view_;
  // What the control was last given; nothing when it must be given again.
  std::optional<ItemValue> shown_value_;
  std::optional<QuestionInfo> shown_info_;
  std::optional<ControlState> shown_state_;
};

}  // namespace ovi
