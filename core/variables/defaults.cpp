#include "core/variables/defaults.h"

#include "base/scoped.h"
#include "core/forms/callbacks.h"
#include "core/forms/model_build.h"
#include "core/hooks.h"
#include "core/links.h"
#include "core/model/setup_tables.h"
#include "core/variables/nvar_store.h"
#include "core/variables/password_record.h"
#include "core/variables/variable_cache.h"
#include "platform/board/defaults_store.h"

namespace ovi {
namespace {

Bytes kept_language;

// The language and the orders keep something other than their questions' values.
bool HasPlainDefault(const ControlRecord& control) {
  return control.opcode && control.variable != VariableIndex::Language && !IsOrderVariable(control.variable);
}

void CopyControlDefault(const ControlRecord& control, DefaultsClass defaults, VariableCache& cache) {
  const bool manufacturing = defaults == DefaultsClass::Manufacturing && !control.manufacturing_default.empty();
  // A question without a default is refused here, and leaves its field as it was.
  (void)cache.WriteField(control.variable, control.var_offset,
                         manufacturing ? control.manufacturing_default : control.standard_default);
}

void CopyControlDefaults(const ControlRecord& control) {
  if (!HasPlainDefault(control)) return;
  CopyControlDefault(control, DefaultsClass::Manufacturing, ManufacturingDefaults());
  CopyControlDefault(control, DefaultsClass::Standard, StandardDefaults());
}

void CopyFromStore(const VariableName& store_name, VariableCache& defaults) {
  const Bytes bytes = ReadVariable(store_name).value_or({});
  const NvarStore store(bytes);
  for (size_t position = 0; position < defaults.size(); ++position) {
    const VariableIndex index = VariableAt(position);
    const VariableRecord& record = *Tables().Variable(index);
    const ByteSpan value = store.Find(record.name, record.guid).value_or(ByteSpan());
    const size_t kept = index == VariableIndex::Passwords ? kPasswordBytes : 0;
    // A variable that the store lacks is refused here, and keeps the defaults that its questions gave it.
    (void)defaults.WriteField(index, kept, Slice(value, kept));
  }
}

void DefaultsLoadCaches() {
  // Read anew, and kept for the values, which are loaded next: a driver's store can take long to answer.
  VarFreeNvramCopy();
  VariableCache stored;
  VarBuildNvramCopy(stored);
  for (size_t position = 0; position < stored.size(); ++position) {
    const VariableIndex index = VariableAt(position);
    // The copy starts such a variable as zeros; its defaults start from what it holds.
    if (Tables().Variable(index)->flags.Has(VariableFlag::CacheOnly)) *stored.Entry(index) = VarGetNvram(index);
  }
  StandardDefaults() = stored;
  ManufacturingDefaults() = std::move(stored);

  for (const PageRecord& page : Tables().pages) {
    if (!page.handle) continue;
    for (const ControlRecord* control : page.controls) CopyControlDefaults(*control);
  }
  CopyFromStore(efi::kStdDefaults, StandardDefaults());
  CopyFromStore(efi::kMfgDefaults, ManufacturingDefaults());
}

void SetDefaultOrder(VariableIndex order, const VariableName& source) {
  Bytes value = ReadVariable(source).value_or({});
  if (order == VariableIndex::LegacyDevOrder && !value.empty()) {
    value = Links().orders ? Links().orders->ConvertDefaultLegacyDevOrder(value) : Bytes();
  }
  if (Bytes* entry = StandardDefaults().Entry(order)) *entry = std::move(value);
  if (Bytes* entry = ManufacturingDefaults().Entry(order)) entry->clear();
}

Status StoreWholePasswordRecord() {
  constexpr VariableIndex kPasswords = VariableIndex::Passwords;
  if (VarGetNvram(kPasswords).size() >= sizeof(PasswordRecord)) return Status::Success;
  Bytes record = ToVector(CurrentValues().Value(kPasswords));
  record.resize(sizeof(PasswordRecord));
  const Status status = VarSetNvram(kPasswords, record);
  for (VariableCache* defaults : {&StandardDefaults(), &ManufacturingDefaults()}) {
    if (Bytes* entry = defaults->Entry(kPasswords)) *entry = VarGetNvram(kPasswords);
  }
  return status;
}

}  // namespace

Status DefaultsInit() {
  DefaultsLoadCaches();
  KeepStoredLanguage();
  SetDefaultOrder(VariableIndex::BootOrder, efi::kDefaultBootOrder);
  SetDefaultOrder(VariableIndex::DriverOrder, efi::kDefaultDriverOrder);
  SetDefaultOrder(VariableIndex::LegacyDevOrder, efi::kDefaultLegacyDevOrder);
  CallHook<HookId::DefaultsCachesBuilt>();
  return Status::Success;
}

void BuildDefaultsFromControls(VariableCache& cache, DefaultsClass defaults) {
  VarBuildNvramCopy(cache);
  for (const PageRecord& page : Tables().pages) {
    if (!page.handle) continue;
    for (const ControlRecord* control : page.controls) {
      const VariableRecord* record = Tables().Variable(control->variable);
      if (record && !IsEfiVariableIndex(control->variable, *record)) CopyControlDefault(*control, defaults, cache);
    }
  }
}

void PageCopyControlDefaults(const PageRecord& page, VariableIndex first_new_variable) {
  // Whether each new variable has a stored value, asked once: a driver may take its time to answer.
  std::vector<std::optional<bool>> stored(Tables().variables.size());
  const auto is_stored = [&](VariableIndex index) {
    std::optional<bool>& known = stored[ToPosition(index)];
    if (!known) known = !Tables().Variable(index)->flags.Has(VariableFlag::CacheOnly) && !VarGetNvram(index).empty();
    return *known;
  };

  for (const ControlRecord* control : page.controls) {
    if (!HasPlainDefault(*control) || !Tables().Variable(control->variable)) continue;
    CopyControlDefaults(*control);
    if (control->variable >= first_new_variable && !is_stored(control->variable)) {
      // As above: a question without a default leaves its field as it was.
      (void)CurrentValues().WriteField(control->variable, control->var_offset, control->standard_default);
    }
  }
}

void KeepStoredLanguage() { kept_language = VarGetNvram(VariableIndex::Language); }

ByteSpan KeptLanguage() { return kept_language; }

Status BuildSetupDataBeforeBoot() {
  const ScopeExit free_copy(VarFreeNvramCopy);
  if (const Status status = InitSetupDataFromHii(); Failed(status)) return status;
  CallFormCallBackForAll(FormAction::FormOpen);
  if (const Status status = DefaultsInit(); Failed(status)) return status;
  if (const Status status = VarLoadAllVariables(&StandardDefaults()); Failed(status)) return status;
  CallFormCallBackForAll(FormAction::Retrieve);
  return StoreWholePasswordRecord();
}

}  // namespace ovi
