#pragma once

#include "gui/frontend/items/item_node.h"
#include "gui/frontend/run/run_component.h"

namespace ovi {

struct KeyRecord;

// A tree of items that fills the screen. The object lasts until the end of the run; its tree may be built anew at any
// time, even from one of its own handlers.
class Page : public RunComponent {
 public:
  ~Page() override;

  // Brings the page to the front, up to date, with the focus on the given item or else on the first that takes it.
  void Show(ItemNode* focus = nullptr);
  // The same, and makes it the current page: the one that popups return to.
  void Enter(ItemNode* focus = nullptr);
  // Shows the page with the focus where it was when another page came in front.
  void Resume() { Show(last_focus_.get()); }

  // In front of all others, so that it has the keys.
  bool IsShown() const;
  bool IsCurrent() const;
  bool IsBuilt() const { return static_cast<bool>(root_); }

  // Both need a page that has been built.
  ItemNode& root() const { return *root_; }
  ItemNode& item(ItemId id) const { return root()[id]; }
  // Null unless the page is shown.
  ItemNode* FocusedItem() const;

 protected:
  using RunComponent::RunComponent;

  // Replaces the tree with that of a page table, whose root is a page or popup container.
  void Build(const ItemSpec& table);

  // Once a second while the page is shown.
  virtual void OnTick() {}
  // Esc, and any other key, that no item has used. What the page does not take goes to the hot keys.
  virtual bool OnClose() { return false; }
  virtual bool OnKey(const KeyRecord&) { return false; }
  // The page has been shown and no item has the focus. Unless it is given to one here, the first item takes it.
  virtual void OnFocusMissing() {}

 private:
  friend class ItemNode;
  friend class PageDisplay;

  virtual bool CoversScreen() const { return true; }
  // An input panel that is open goes away for as long as such a page is shown.
  virtual bool CoversInputPanel() const { return false; }
  void OnUnusedEvent(ItemReport& report);
  void RegisterFocusables() { root_->RegisterFocusables(true); }
  void DropTree();

  Ref<ItemNode> root_;
  Weak<ItemNode> last_focus_;
};

// A page through which the one below can be seen. Esc closes it.
class PopupPage : public Page {
 public:
  // Ends the modal loop if one runs, and otherwise shows the current page again.
  void PopupClose();

 protected:
  using Page::Page;

  bool OnClose() override;

 private:
  bool CoversScreen() const override { return false; }
};

}  // namespace ovi
