#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gui/frontend/advanced/form_page.h"
#include "gui/frontend/advanced/menu_tabs.h"
#include "gui/frontend/items/page.h"
#include "gui/frontend/run/page_roles.h"

namespace ovi {

// The full face of setup: the forms under their tabs, one at a time, in a frame of bars and a side panel.
class AdvancedPage final : public Page, public FormsPageRole {
 public:
  explicit AdvancedPage(SetupRun& run);

  Page& page() override { return *this; }
  bool EnterStartForm() override;
  void GoToForm(PageIndex form) override;
  StatementList* CurrentRows() override { return current_ ? &current_->rows() : nullptr; }

  // For the hardware monitor, from OnSetupLoaded on. Gives the item row below the side panel's title, whose items flow
  // from left to right and then down, and calls `refresh_step` five times a second while this page is shown.
  ItemNode& AttachMonitor(std::function<void()> refresh_step);

  // For My Favorite: the questions of its tab, which are asked for whenever that form is shown.
  void SetFavorites(std::function<std::vector<ControlRecord*>()> questions) { favorites_ = std::move(questions); }
  // When the list has changed its tab leads to the list again, not to a form that was opened from there.
  void OnFavoritesChanged();
  // Enters the page at the question, in its own form and under its own tab.
  void GoToQuestion(const ControlRecord& question);

 private:
  enum class Animate : bool { No, Yes };

  void OnSetupLoaded() override;
  void OnFormsChanged() override;
  void OnTick() override;
  bool OnClose() override;
  void OnFocusMissing() override;

  void BindFrame();
  void HotKeyToggleMode();
  void ShowHelpOf(const SetupRow* row);

  void OpenTab(MenuTabs::Tab tab);
  void ShowUnderOwnTab(const PageRecord& form);
  void ShowForm(const PageRecord& form, PageIndex tab, Animate animate = Animate::No);
  FormPage& FormPageOf(const PageRecord& form);

  bool InFavorites() const;
  // Of the form that is shown; null at the top.
  const PageRecord* BackTarget() const;
  bool GoBack();

  std::optional<MenuTabs> tabs_;
  std::vector<FormPage*> form_pages_;  // made when first shown, and owned by the form area
  FormPage* current_ = nullptr;
  FormPage* previous_ = nullptr;  // may still be fading
  Weak<const SetupRow> helped_row_;

  std::function<std::vector<ControlRecord*>()> favorites_;
  // The links followed from the list of favourites to the form that its tab leads to.
  size_t favorites_depth_ = 0;
};

}  // namespace ovi
