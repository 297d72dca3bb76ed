#include "core/forms/inherited_access.h"

#include "core/forms/control_template.h"
#include "core/forms/formset_list.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_data.h"
#include "core/model/setup_tables.h"

namespace ovi {
namespace {

// The id alone does not tell, since the questions may have been numbered anew.
bool IsSameQuestion(const ControlRecord& stored, const ControlRecord& control) {
  const VariableRecord* record = Tables().Variable(control.variable);
  const bool has_storage = record && !record->flags.Has(VariableFlag::Private);
  return stored.question_id == control.question_id && stored.type == control.type &&
         stored.variable == (has_storage ? control.variable : VariableIndex::None);
}

bool IsPlainLink(const ControlRecord& control) {
  return control.type == ControlType::Reference && !FindConditionOpcode(control);
}

}  // namespace

ControlAccess InheritedAccess(const ControlRecord& control) {
  const PageRecord* page = PageGetRecord(control.page);
  const FormsetEntry* formset = page ? FindFormset(page->handle) : nullptr;
  const bool can_be_chosen = IfrIsQuestion(control.opcode) || control.type == ControlType::ResetButton;
  if (!formset || !formset->parsed || !can_be_chosen) return ControlAccess::ByConditions;

  bool restricted = false;
  for (const StoredPage& stored_page : Blob().pages) {
    if (Tables().FormsetGuidOf(stored_page.record) != formset->id.guid) continue;
    for (const StoredControl& stored : stored_page.controls) {
      if (IsSameQuestion(stored.record, control)) return stored.record.access;
      restricted |= stored.record.access >= ControlAccess::GrayedForUser;
    }
  }
  return restricted && !IsPlainLink(control) ? ControlAccess::GrayedForUser : ControlAccess::ByConditions;
}

}  // namespace ovi
