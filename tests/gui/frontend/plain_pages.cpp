#include "tests/gui/frontend/plain_pages.h"

#include "core/forms/current_form.h"
#include "core/forms/model_build.h"
#include "core/model/setup_tables.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/rows/row_styles.h"
#include "gui/frontend/rows/statement_list.h"
#include "tests/gui/frontend/sample_forms.h"

namespace ovi::bed {
namespace {

using enum LayoutTypeId;

enum class Id { Title, Help, Button };

constexpr ItemSpec kPlainPage = {
    .type = PageContainer,
    .style = {theme::kPageBackground},
    .children = {
        {.type = TextLabel, .id = Id::Title, .style = {theme::kTitle, Box(44, 12, 900, 30)}},
        {.type = TextLabel, .id = Id::Help, .style = {theme::kCaption, Box(44, 735, 900, 24)}},
    }};

constexpr ItemSpec kRows = {.type = VerticalList, .style = {Box(0, 50, row_style::kRowWidth + 20, 680)}};

}  // namespace

bool PlainFormsPage::EnterStartForm() {
  const PageRecord* start = FindQuestionByGuidAndKey(SampleForms::kGuid, SampleForms::kFirstForm);
  for (const PageRecord& form : Tables().pages) {
    if (!start && form.handle) start = &form;
  }
  if (!start) return false;
  if (const PageRecord* list = FindQuestionByKey(FormId::Advanced)) SetDynamicPagesParent(list->index);
  Build(kPlainPage);
  rows_ = nullptr;
  Enter();
  GoToForm(start->index);
  return true;
}

void PlainFormsPage::GoToForm(PageIndex index) {
  const PageRecord* form = PageGetRecord(index);
  if (!form || !form->handle) return;
  SetCurrentForm(index);
  item(Id::Title).SetValueSource([form] { return ItemPagePathText(*form); });

  const auto show_help = [this](const SetupRow& row, bool focused) {
    item(Id::Help).SetText(focused ? row.HelpText() : u"");
  };
  if (rows_) rows_->RemoveFromParent();
  rows_ = &root().Add<StatementList>(
      run(), kRows, StatementList::Source{.controls = [form] { return form->controls; }, .on_focus_change = show_help});
  rows_->Refresh();
  rows_->Focus();
}

void PlainFormsPage::OnTick() { rows_->ItemTreeRefreshTick(); }

bool PlainFormsPage::OnClose() {
  const PageRecord& form = *PageGetRecord(CurrentForm());
  if (form.form_id == SampleForms::kFirstForm || !HasParentForm(form)) return false;
  GoToForm(form.parent);
  return true;
}

void PlainStartMenu::Open() {
  Build(kPlainPage);
  item(Id::Title).SetText(u"Start menu");
  root().Append({.type = Button, .style = {theme::kButton, At(44, 80)}}).SetText(u"Setup").OnPress([this] {
    (void)run().GuiRunSetup();
  });
  Enter();
}

void InstallPlainPages(SetupRun& run) {
  run.Get<PlainFormsPage>();
  run.Get<PlainStartMenu>();
}

}  // namespace ovi::bed
