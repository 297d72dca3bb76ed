#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/model/records.h"
#include "gui/frontend/items/item_node.h"

namespace ovi {

// The tabs of the Advanced page: one for each top form. A tab leads to whichever form was last shown under it.
class MenuTabs {
 public:
  struct Tab {
    PageIndex form;
    PageIndex remembered;
    ItemNode* button;
  };

  MenuTabs(ItemNode& bar, std::function<void(Tab)> on_press) : bar_(bar), on_press_(std::move(on_press)) {}

  // Follows the model. The tabs stay as they are unless top forms have come or gone.
  void Update();

  std::span<const Tab> tabs() const { return tabs_; }
  // The tab of that top form; null when it has none.
  const Tab* Find(PageIndex form) const;
  // The tab of the top form that the page descends from; null when there is none.
  const Tab* OwnerOf(const PageRecord& page) const;
  // Null before the first Select.
  const Tab* selected() const { return Find(selected_); }

  // Marks the tab as the open one, with `shown` as the form that it leads back to.
  void Select(PageIndex tab, PageIndex shown);
  // The tab leads to its own form again.
  void Forget(PageIndex tab);

 private:
  void AddTab(const PageRecord& form);

  ItemNode& bar_;
  const std::function<void(Tab)> on_press_;
  std::vector<Tab> tabs_;
  PageIndex selected_ = kNoPage;
};

}  // namespace ovi
