// The least that a run needs, so that its machinery can be tested apart from the product's pages.
#pragma once

#include "gui/frontend/items/page.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi::bed {

// One form at a time, with its path above and the focused row's help below. It opens on the form set of SampleForms, or
// without that on the first form there is. Esc goes to the parent form, and from the top to the hot keys.
class PlainFormsPage final : public Page, public FormsPageRole {
 public:
  explicit PlainFormsPage(SetupRun& run) : Page(run) { run.roles().advanced_page = this; }

  Page& page() override { return *this; }
  bool EnterStartForm() override;
  void GoToForm(PageIndex form) override;
  StatementList* CurrentRows() override { return rows_; }

 private:
  void OnTick() override;
  bool OnClose() override;

  StatementList* rows_ = nullptr;
};

// Shows "Start menu" and a button "Setup".
class PlainStartMenu final : public Page, public ToolRole {
 public:
  explicit PlainStartMenu(SetupRun& run) : Page(run) { run.roles().start_menu = this; }

  void Open() override;
};

void InstallPlainPages(SetupRun& run);

}  // namespace ovi::bed
