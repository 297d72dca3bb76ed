#include "gui/frontend/favorites/favorites_page.h"

#include "gui/frontend/advanced/advanced_page.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/favorites/favorite_list.h"
#include "gui/frontend/favorites/favorites_layout.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/boxes.h"
#include "resources/strings/favorites.h"

namespace ovi {
namespace {

using favorites::Id;

// To the next row that takes it, or else the one before. False when there is neither.
bool MoveFocusOff(const ItemNode& row) {
  const std::span<const Ref<ItemNode>> rows = row.parent()->children();
  const auto own = std::find(rows.begin(), rows.end(), &row);
  const auto takes_focus = [](const Ref<ItemNode>& other) { return other->Focus(); };
  return std::any_of(own + 1, rows.end(), takes_focus) ||
         std::any_of(std::make_reverse_iterator(own), rows.rend(), takes_focus);
}

}  // namespace

FavoritesPage::FavoritesPage(SetupRun& run) : Page(run) {
  run.Get<AdvancedPage>().SetFavorites([] { return Favorites().Questions(); });
  run.hot_keys().Add(efi::ScanCode::F3, [this] {
    if (this->run().AdvancedPageShown()) MyFavOpen();
  });
}

void FavoritesPage::OnSetupLoaded() { Favorites().Load(); }

void FavoritesPage::OnFormsChanged() {
  if (!IsBuilt()) return;
  const bool shown = IsShown();
  MyFavPageBuild();
  if (shown) MyFavOpen();
}

void FavoritesPage::OnReviewSaved() {
  if (Failed(Favorites().Save())) run().Get<ConfirmBox>().ShowMessageBox(StringId::Error, StringId::FavoritesNotSaved);
}

bool FavoritesPage::OnClose() {
  display().ReturnToCurrentPage();
  return true;
}

void FavoritesPage::MyFavOpen() {
  if (!IsBuilt()) MyFavPageBuild();
  Show();
  if (const PageRecord* main = FindQuestionByKey(FormId::Main)) tree_map_->TreeMapShowForm(*main);
}

void FavoritesPage::MyFavPageBuild() {
  Build(favorites::kPage);
  tree_map_.emplace(root(), [this](const ControlRecord& question) { Add(question); });
  FillList();
  item(Id::Recover).OnPress([this] {
    Favorites().MyFavRecoverDefault();
    OnListReplaced();
  });
  item(Id::DeleteAll).OnPress([this] {
    Favorites().MyFavDeleteAll();
    OnListReplaced();
  });
  item(Id::Exit).OnPress([this] { OnClose(); });
}

void FavoritesPage::FillList() {
  item(Id::List).RemoveChildren();
  for (const ControlRecord* question : Favorites().Questions()) AddRow(*question);
}

ItemNode& FavoritesPage::AddRow(const ControlRecord& question) {
  ItemNode& row = item(Id::List).Append(favorites::kFavorite);
  BindToQuestion(row, question);
  row.OnChoice([this, &row, &question](uint64_t action) {
    if (action == kItemAlternativeAction) {
      run().Get<AdvancedPage>().GoToQuestion(question);
    } else {
      Remove(row, question);
    }
  });
  return row;
}

void FavoritesPage::Add(const ControlRecord& question) {
  if (!Favorites().MyFavAdd(question)) return;
  ItemNode& row = AddRow(question);
  row.Refresh();
  row.Reveal();
  run().Get<AdvancedPage>().OnFavoritesChanged();
}

void FavoritesPage::Remove(ItemNode& row, const ControlRecord& question) {
  Favorites().MyFavRemoveEntry(question);
  if (!MoveFocusOff(row)) item(Id::Trees).Focus();
  row.RemoveFromParent();
  run().Get<AdvancedPage>().OnFavoritesChanged();
}

void FavoritesPage::OnListReplaced() {
  FillList();
  item(Id::List).Refresh();
  run().Get<AdvancedPage>().OnFavoritesChanged();
}

}  // namespace ovi
