#include "core/forms/model_build.h"

#include <algorithm>

#include "core/forms/call_context.h"
#include "core/forms/callbacks.h"
#include "core/forms/formset_loading.h"
#include "core/forms/package_changes.h"
#include "core/forms/ref_targets.h"
#include "core/forms/refresh.h"
#include "core/forms/root_page.h"
#include "core/hii_strings.h"
#include "core/ifr/control_parser.h"
#include "core/ifr/form_map.h"
#include "core/ifr/formset_parser.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_data.h"
#include "core/package_languages.h"
#include "core/variables/variable_cache.h"
#include "platform/hii_packages.h"

namespace ovi {
namespace {

void CollectFormsets() {
  const std::optional<SendFormScope>& scope = CurrentSendFormScope();
  // A list without forms, as a font or the strings of a driver, would only be exported to find none.
  for (const efi::HiiHandle handle : scope ? scope->handles : ListPackageLists(efi::HiiPackageType::Forms)) {
    Ref<IfrPackage> ifr = FindFormset(handle) ? nullptr : HiiExportFormset(handle);
    if (ifr) Formsets().push_back({.handle = handle, .ifr = ifr, .id = ReadFormsetClassIds(*ifr)});
  }
}

FormsetEntry* FindFormsetForForm(const PageRecord& stored) {
  if (stored.formset_index >= Blob().formset_ids.size()) return nullptr;
  for (FormsetEntry& entry : Formsets()) {
    if (entry.id != Blob().formset_ids[stored.formset_index]) continue;
    for (const IfrOp& op : entry.ifr->formset().scope()) {
      if (IfrIsForm(&op) && IfrGetFormId(op) == stored.form_id) return &entry;
    }
  }
  return nullptr;
}

// The setup data names opcodes by their offsets, which mean nothing once the driver's forms have changed.
bool IsCurrent(const StoredPage& page, const IfrPackage& ifr) {
  const std::optional<uint32_t> length = Blob().FormsPackageLength(page.record.formset_index);
  if (length && *length != ifr.size()) return false;
  const auto fits = [&](uint32_t offset) { return offset == 0 || ifr.At(offset); };
  return std::all_of(page.controls.begin(), page.controls.end(), [&](const StoredControl& control) {
    return fits(control.opcode_offset) && fits(control.condition_offset);
  });
}

// The form set of each page of the setup data; null where it is absent.
std::vector<FormsetEntry*> MatchStoredPages() {
  const std::vector<StoredPage>& pages = Blob().pages;
  std::vector<FormsetEntry*> formsets(pages.size());
  for (size_t page = kRootPage + 1; page < pages.size(); ++page) {
    formsets[page] = FindFormsetForForm(pages[page].record);
    if (formsets[page]) formsets[page]->from_setup_data = true;
  }
  for (size_t page = kRootPage + 1; page < pages.size(); ++page) {
    if (formsets[page] && !IsCurrent(pages[page], *formsets[page]->ifr)) formsets[page]->from_setup_data = false;
  }
  return formsets;
}

ControlRecord BindStoredControl(const StoredControl& stored, const FormsetEntry& formset) {
  ControlRecord control = stored.record;
  control.handle = formset.handle;
  control.ifr = formset.ifr;
  control.opcode = formset.ifr->At(stored.opcode_offset);
  control.condition = formset.ifr->At(stored.condition_offset);
  if (control.opcode && control.opcode->Is(efi::IfrOpcode::Checkbox))
    control.type = CheckboxControlType(*control.opcode);

  VariableRecord* variable = Tables().Variable(control.variable);
  if (!variable) {
    control.variable = VariableIndex::None;
    return control;
  }
  if (!variable->handle) variable->handle = formset.handle;
  if (IfrIsQuestion(control.opcode) && !variable->flags.Has(VariableFlag::NameValue)) {
    control.var_offset = control.opcode->As<efi::IfrQuestion>().varstore_info;
  }
  return control;
}

// A page that cannot be used stays as an empty one, since other pages name those after it by their positions.
void AddStoredPage(const StoredPage& stored, FormsetEntry* formset) {
  PageRecord& page = Tables().AddPage(stored.record);
  if (!formset || !formset->from_setup_data) return;
  page.handle = formset->handle;
  formset->pages.push_back(page.index);
  for (const StoredControl& control : stored.controls) Tables().AddControl(page, BindStoredControl(control, *formset));
  AddTabLink(page);
}

void AddStoredPages() {
  const std::vector<StoredPage>& pages = Blob().pages;
  const std::vector<FormsetEntry*> formsets = MatchStoredPages();
  std::vector<const FormsetEntry*> top_level;
  for (size_t page = kRootPage + 1; page < pages.size(); ++page) {
    if (pages[page].record.parent == kRootPage) top_level.push_back(formsets[page]);
  }
  BuildRootPage(top_level);
  for (size_t page = kRootPage + 1; page < pages.size(); ++page) AddStoredPage(pages[page], formsets[page]);
  RemoveDeadRootLinks();
}

}  // namespace

Status InitSetupDataFromHii() {
  const EngineStep step;
  FreeSetupData();
  if (const Status status = HiiLocateProtocols(); Failed(status)) return status;
  if (const Status status = WatchPackageChanges(); Failed(status)) return status;
  WatchLanguageChanges();

  CollectFormsets();
  AddStoredPages();
  for (FormsetEntry& entry : Formsets()) {
    if (entry.from_setup_data) {
      ConnectFormset(entry);
    } else {
      entry.counted = Succeeded(LoadFormset(entry));
    }
  }
  EvaluateRefTargets();
  // Setup loads every value next; until then a driver's store is read only if someone asks for it.
  AddVariableCacheEntries();
  PublishDynamicPageCount();
  return Status::Success;
}

void FreeSetupData() {
  StopWatchingPackageChanges();
  StopWatchingLanguageChanges();
  CloseRefreshEvents();
  SaveControlValueForCallback(nullptr);
  SaveStringValueForCallback(nullptr);
  Formsets().clear();
  ResetTables();
  SetDynamicPagesParent(kRootPage);
}

}  // namespace ovi
