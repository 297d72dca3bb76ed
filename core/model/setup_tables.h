#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "base/stable_list.h"
#include "core/model/records.h"

namespace ovi {

// One generation of the model. Records are only ever added, and none moves while the tables live, so the user
// interface may keep pointers to them for a whole setup run. The parser alone takes back controls: those that it has
// just made and that a vacant page takes in their place.
struct SetupTables {
  SetupTables() = default;
  SetupTables(SetupTables&&) = default;
  SetupTables& operator=(SetupTables&&) = default;

  // Appends a page and gives it its index.
  PageRecord& AddPage(PageRecord page);
  // Appends a control to one of these tables' pages.
  ControlRecord& AddControl(PageRecord& page, ControlRecord control);
  // Puts a record that is already in `controls`, and on no page, at the end of the page.
  void PlaceControl(PageRecord& page, ControlRecord& control);
  VariableIndex AddVariable(VariableRecord variable);

  // Null for an index outside the list.
  PageRecord* Page(size_t index) { return index < pages.size() ? &pages[index] : nullptr; }
  VariableRecord* Variable(VariableIndex index);

  std::optional<VariableIndex> FindVariable(std::u16string_view name, const Guid& guid) const;
  // The GUID of the page's form set; all zeros when it has none.
  Guid FormsetGuidOf(const PageRecord& page) const;

  std::deque<PageRecord> pages;
  StableList<ControlRecord> controls;
  std::deque<VariableRecord> variables;
  std::vector<FormsetIdRecord> formset_ids;
};

// The current tables. Outside a setup run they hold the setup data's variables and form-set ids, and no pages.
SetupTables& Tables();

// Drops what a build made and goes back to the setup data's lists.
void ResetTables();

// Null when there is no such page, as is always the case outside a setup run.
inline PageRecord* PageGetRecord(size_t index) { return Tables().Page(index); }

bool PageIsModal(size_t index);

// The variable whose varstore id is `kResetMarkerVarstoreId`.
std::optional<VariableIndex> VarFindByVarstoreId();

}  // namespace ovi
