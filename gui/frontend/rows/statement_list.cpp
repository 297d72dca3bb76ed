#include "gui/frontend/rows/statement_list.h"

#include <algorithm>

#include "gui/frontend/items/page.h"
#include "gui/frontend/run/form_watcher.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {

StatementList::StatementList(SetupRun& run, const ItemSpec& spec, Source source)
    : ItemNode(spec), run_(run), source_(std::move(source)) {}

void StatementList::RefreshPageItems() {
  const ItemNode* focused = page() ? page()->FocusedItem() : nullptr;
  const bool had_focus = focused && FindByView(*focused->view());

  if (IsOutOfDate() || controls_ != source_.controls()) {
    BuildRows(0);
  } else {
    const auto is_repeated = [](const ControlRecord* control) { return IsRepeatedQuestion(*control); };
    const auto first = std::find_if(controls_.begin(), controls_.end(), is_repeated);
    if (first != controls_.end()) BuildRows(first - controls_.begin());
  }
  // A copy, because a driver that is called may lead to the rows being made anew.
  for (const Ref<SetupRow>& row : std::vector(rows_)) row->PollDriverNow();
  Refresh();

  if (!had_focus || page()->FocusedItem()) return;
  SetupRow* row = RememberedRow();
  if (!row || !row->Focus()) Focus();
}

void StatementList::ItemTreeRefreshTick() {
  if (IsOutOfDate()) return;
  // A copy, because a driver that is called may lead to the rows being made anew.
  for (const Ref<SetupRow>& row : std::vector(rows_)) row->ItemTreeRefreshTick();
}

SetupRow* StatementList::FindRow(uint16_t key) const {
  for (const Ref<SetupRow>& row : rows_) {
    if (row->question().key == key) return row.get();
  }
  return nullptr;
}

SetupRow* StatementList::RememberedRow() const {
  if (!remembered_) return nullptr;
  for (const Ref<SetupRow>& row : rows_) {
    const ControlRecord& question = row->question();
    if (RowKey{question.page, question.key, question.list_position} == *remembered_) return row.get();
  }
  return FindRow(remembered_->key);
}

void StatementList::PrepareChildren() {
  if (IsOutOfDate()) BuildRows(0);
}

bool StatementList::IsOutOfDate() const { return generation_ != run_.Get<FormWatcher>().generation(); }

void StatementList::BuildRows(size_t first_control) {
  const size_t kept_rows = first_control == 0 ? 0 : first_rows_[first_control];
  RemoveChildren(children().size() - (rows_.size() - kept_rows));
  rows_.resize(kept_rows);
  first_rows_.resize(first_control);

  generation_ = run_.Get<FormWatcher>().generation();
  controls_ = source_.controls();
  for (const ControlRecord* control : std::span(controls_).subspan(first_control)) {
    first_rows_.push_back(rows_.size());
    if (!control->handle || !SetupRow::HasRow(*control)) continue;
    if (!IsRepeatedQuestion(*control)) {
      AddRow(MakeRef<SetupRow>(run_, *control));
      continue;
    }
    for (ListedQuestion& listed : ExpandRepeatedQuestion(*control)) AddRow(MakeRef<SetupRow>(run_, std::move(listed)));
  }
}

void StatementList::AddRow(Ref<SetupRow> row) {
  row->OnFocusChange([this, &row = *row](bool focused) {
    if (focused) remembered_ = RowKey{row.question().page, row.question().key, row.question().list_position};
    if (source_.on_focus_change) source_.on_focus_change(row, focused);
  });
  if (source_.decorate) source_.decorate(*row);
  Insert(children().size(), row);
  rows_.push_back(std::move(row));
}

}  // namespace ovi
