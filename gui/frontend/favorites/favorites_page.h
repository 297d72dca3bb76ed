#pragma once

#include <optional>

#include "gui/frontend/favorites/tree_map.h"
#include "gui/frontend/items/page.h"

namespace ovi {

// My Favorite (F3): the tree map, from which questions are added, beside the list of favourites. It also supplies the
// questions of the Advanced page's first tab.
class FavoritesPage final : public Page {
 public:
  explicit FavoritesPage(SetupRun& run);

 private:
  void OnSetupLoaded() override;
  void OnFormsChanged() override;
  void OnReviewSaved() override;
  bool OnClose() override;

  void MyFavOpen();
  void MyFavPageBuild();

  void FillList();
  ItemNode& AddRow(const ControlRecord& question);
  void Add(const ControlRecord& question);
  void Remove(ItemNode& row, const ControlRecord& question);
  void OnListReplaced();

  std::optional<TreeMap> tree_map_;
};

}  // namespace ovi
