// How the Advanced page gets from form to form: by tabs, by links, by the back row and by My Favorite.
#include "core/forms/current_form.h"
#include "core/model/setup_tables.h"
#include "gui/frontend/advanced/advanced_frame.h"
#include "gui/frontend/advanced/advanced_page.h"
#include "gui/frontend/advanced/row_decoration.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/run/setup_run.h"
#include "gui/frontend/run/setup_settings.h"

namespace ovi {
namespace {

const PageRecord* ShowableForm(PageIndex index) {
  const PageRecord* form = PageGetRecord(index);
  return form && CanShowForm(*form) ? form : nullptr;
}

bool IsFavoritesForm(const PageRecord& form) { return IsBoardForm(form, FormId::Favorites); }

}  // namespace

bool AdvancedPage::EnterStartForm() {
  if (tabs_->tabs().empty()) return false;
  // Under SendForm there are only the caller's form sets.
  const PageRecord* main = FindQuestionByKey(FormId::Main);
  Enter();
  ShowUnderOwnTab(main ? *main : *PageGetRecord(tabs_->tabs().front().form));
  return true;
}

void AdvancedPage::GoToForm(PageIndex index) {
  const PageRecord* form = ShowableForm(index);
  if (!form || !current_) return;
  if (!InFavorites()) return ShowUnderOwnTab(*form);

  if (IsFavoritesForm(*form)) {
    favorites_depth_ = 0;
  } else if (form == BackTarget()) {
    --favorites_depth_;
  } else if (form != &current_->form()) {
    ++favorites_depth_;
  }
  ShowForm(*form, tabs_->selected()->form);
}

void AdvancedPage::GoToQuestion(const ControlRecord& question) {
  const PageRecord* form = ShowableForm(question.page);
  Enter();
  if (!form) return;
  ShowUnderOwnTab(*form);
  if (SetupRow* row = current_->rows().FindRow(question.key)) row->Focus();
}

void AdvancedPage::OnFavoritesChanged() {
  const PageRecord* favorites = FindQuestionByKey(FormId::Favorites);
  if (!favorites || !tabs_) return;
  favorites_depth_ = 0;
  tabs_->Forget(favorites->index);
  if (InFavorites()) ShowForm(*favorites, favorites->index);
}

// The form that is shown may have gone, and so may its tab.
void AdvancedPage::OnFormsChanged() {
  tabs_->Update();
  if (!current_ || (tabs_->selected() && CanShowForm(current_->form()))) return;
  if (CanShowForm(current_->form())) {
    ShowUnderOwnTab(current_->form());
  } else if (!tabs_->tabs().empty()) {
    OpenTab(tabs_->selected() ? *tabs_->selected() : tabs_->tabs().front());
  }
}

void AdvancedPage::OpenTab(MenuTabs::Tab tab) {
  const PageRecord* form = ShowableForm(tab.remembered);
  if (!form) form = ShowableForm(tab.form);
  if (!form) return;
  if (IsFavoritesForm(*form)) favorites_depth_ = 0;
  ShowForm(*form, tab.form, PageAnimationsEnabled() ? Animate::Yes : Animate::No);
}

// A form that descends from no tab stays under the one from which it was reached.
void AdvancedPage::ShowUnderOwnTab(const PageRecord& form) {
  const MenuTabs::Tab* tab = tabs_->OwnerOf(form);
  if (!tab) tab = tabs_->selected();
  if (IsFavoritesForm(form)) favorites_depth_ = 0;
  ShowForm(form, tab ? tab->form : kNoPage);
}

void AdvancedPage::ShowForm(const PageRecord& form, PageIndex tab, Animate animate) {
  for (FormPage* page : {previous_, current_}) {
    if (page) page->FinishAnimation();
  }
  FormPage& page = FormPageOf(form);
  const bool changes = &page != current_;
  if (changes) previous_ = std::exchange(current_, &page);
  if (changes && previous_) previous_->SetVisible(false);
  tabs_->Select(tab, form.index);
  SetCurrentForm(form.index);

  // While the page is still hidden, so that no control is made for a row that is about to be replaced.
  page.rows().RefreshPageItems();
  page.SetVisible(true);
  page.Refresh();
  OnFocusMissing();

  if (animate == Animate::No || !changes || !previous_ || !IsShown()) return;
  previous_->FadeOut();
  page.SlideIn();
}

FormPage& AdvancedPage::FormPageOf(const PageRecord& form) {
  for (FormPage* page : form_pages_) {
    if (&page->form() == &form) return *page;
  }
  StatementList::Source source{
      .controls = [this, &form] { return IsFavoritesForm(form) && favorites_ ? favorites_() : form.controls; },
      .decorate = [this](SetupRow& row) { DecorateRow(run(), row); },
      .on_focus_change = [this](const SetupRow& row, bool focused) { ShowHelpOf(focused ? &row : nullptr); }};
  // Only the current form is ever asked for its back row.
  FormPage::BackRow back{.path = [this, &form]() -> std::optional<std::u16string> {
                           if (!BackTarget()) return std::nullopt;
                           return ItemPagePathText(form,
                                                   InFavorites() ? std::optional(favorites_depth_) : std::nullopt);
                         },
                         .on_press = [this] { GoBack(); }};
  FormPage& page = item(advanced::Id::FormArea).Add<FormPage>(run(), form, std::move(source), std::move(back));
  form_pages_.push_back(&page);
  return page;
}

bool AdvancedPage::InFavorites() const {
  const MenuTabs::Tab* tab = tabs_->selected();
  return tab && IsFavoritesForm(*PageGetRecord(tab->form));
}

const PageRecord* AdvancedPage::BackTarget() const {
  if (!current_) return nullptr;
  const PageRecord& form = current_->form();
  if (!InFavorites()) return HasParentForm(form) ? ShowableForm(form.parent) : nullptr;
  if (favorites_depth_ == 0) return nullptr;
  return ShowableForm(favorites_depth_ > 1 && HasParentForm(form) ? form.parent : tabs_->selected()->form);
}

bool AdvancedPage::GoBack() {
  const PageRecord* target = BackTarget();
  if (target) GoToForm(target->index);
  return target != nullptr;
}

}  // namespace ovi
