/*
 * Fills and searches the lists of pages, controls and variables that make up the current model.
 * Pages point at their controls, which live in the tables' own list, and everything else refers to
 * pages and variables by position. The free functions work on the one static instance behind
 * Tables().
 */
#include "core/model/setup_tables.h"

#include "core/model/setup_data.h"

namespace ovi {

PageRecord& SetupTables::AddPage(PageRecord page) {
  // Replaces whatever index the caller set, so that a page's index is its position in `pages`.
  page.index = static_cast<PageIndex>(pages.size());
  return pages.emplace_back(std::move(page));
}

ControlRecord& SetupTables::AddControl(PageRecord& page, ControlRecord control) {
  // The record is stored before it is placed, because the page keeps a pointer to it and the
  // parameter is gone after the return.
  ControlRecord& added = controls.emplace_back(std::move(control));
  PlaceControl(page, added);
  return added;
}

void SetupTables::PlaceControl(PageRecord& page, ControlRecord& control) {
  control.page = page.index;
  page.controls.push_back(&control);
}

VariableIndex SetupTables::AddVariable(VariableRecord variable) {
  variables.push_back(std::move(variable));
  return VariableAt(variables.size() - 1);
}

VariableRecord* SetupTables::Variable(VariableIndex index) {
  // `None` is 0xFFFFFFFF and so falls outside the list, which gives null.
  return ToPosition(index) < variables.size() ? &variables[ToPosition(index)] : nullptr;
}

std::optional<VariableIndex> SetupTables::FindVariable(std::u16string_view name, const Guid& guid) const {
  for (size_t position = 0; position < variables.size(); ++position) {
    // Name and GUID must both match, and the first of several matches wins.
    if (variables[position].guid == guid && variables[position].name == name) return VariableAt(position);
  }
  return std::nullopt;
}

Guid SetupTables::FormsetGuidOf(const PageRecord& page) const {
  return page.formset_index < formset_ids.size() ? formset_ids[page.formset_index].guid : Guid{};
}

SetupTables& Tables() {
  static SetupTables tables;
  return tables;
}

void ResetTables() {
  SetupTables& tables = Tables();
  // Destroys the old records, so pointers to pages, controls or variables from before this call
  // must not be used again.
  tables = SetupTables();
  tables.variables.assign(Blob().variables.begin(), Blob().variables.end());
  tables.formset_ids = Blob().formset_ids;
}

bool PageIsModal(size_t index) {
  const PageRecord* page = PageGetRecord(index);
  return page && page->flags.Has(PageFlag::Modal);
}

std::optional<VariableIndex> VarFindByVarstoreId() {
  const auto& variables = Tables().variables;
  for (size_t position = 0; position < variables.size(); ++position) {
    if (variables[position].varstore_id == kResetMarkerVarstoreId) return VariableAt(position);
  }
  return std::nullopt;
}

}  // namespace ovi
