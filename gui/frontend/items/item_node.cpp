// An item's place in the tree. Its dealings with its control are in item_widget.cpp.
#include "gui/frontend/items/item_node.h"

#include "base/format.h"
#include "core/status_codes.h"
#include "gui/controls/control_factory.h"
#include "gui/frontend/items/theme.h"

namespace ovi {
namespace {

// A type that names nothing gives its items no control, and so no value and no focus.
CatalogueEntry Describe(LayoutTypeId type) { return FindCatalogueEntry(type).value_or(CatalogueEntry{}); }

void CheckKnown(LayoutTypeId type) {
  if (type == LayoutTypeId::None || FindCatalogueEntry(type)) return;
  // Only a hint for whoever wrote the table; the page goes on without the item.
  DebugTrace(Format("An item asks for layout type %u, which names no control\n", static_cast<uint32_t>(type)));
}

}  // namespace

ItemNode::ItemNode(const ItemSpec& spec)
    : type_(spec.type),
      id_(spec.id),
      value_type_(spec.value_type != ValueTypeCode::None ? spec.value_type : Describe(spec.type).usual_value) {
  CheckKnown(type_);
  AddStyle({theme::kEveryItem, {Property::Focusable, Describe(type_).focusable}, spec.style});
  if (spec.text != kNoString) SetText(spec.text);
  for (const ItemSpec& child : spec.children) Append(child);
}

ItemNode::~ItemNode() {
  DropWidgets();
  for (const Ref<ItemNode>& child : children_) child->parent_ = nullptr;
}

void ItemNode::Insert(size_t position, Ref<ItemNode> child) {
  // Containers lay their children out in the order of their making, so the later ones are made again.
  for (size_t later = position; later < children_.size(); ++later) children_[later]->DropWidgets();
  child->parent_ = this;
  children_.insert(children_.begin() + position, std::move(child));
}

void ItemNode::RemoveFromParent() {
  const Ref<ItemNode> self = this;
  DropWidgets();
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void ItemNode::RemoveChildren(size_t first) {
  while (children_.size() > first) children_.back()->RemoveFromParent();
}

ItemNode* ItemNode::previous_sibling() const {
  for (size_t i = 1; parent_ && i < parent_->children_.size(); ++i) {
    if (parent_->children_[i] == this) return parent_->children_[i - 1].get();
  }
  return nullptr;
}

Page* ItemNode::page() const {
  const ItemNode* root = this;
  while (root->parent_) root = root->parent_;
  return root->page_;
}

ItemNode* ItemNode::Find(ItemId id) {
  for (const Ref<ItemNode>& child : children_) {
    if (child->id_ == id) return child.get();
    if (ItemNode* found = child->Find(id)) return found;
  }
  return nullptr;
}

ItemNode* ItemNode::FindByView(const View& view) {
  if (!view_ || (view_ != &view && !view.IsDescendantOf(*view_))) return nullptr;
  for (const Ref<ItemNode>& child : children_) {
    if (ItemNode* found = child->FindByView(view)) return found;
  }
  return this;
}

}  // namespace ovi
