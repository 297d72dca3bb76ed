#include "core/forms/package_changes.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "core/forms/call_context.h"
#include "core/forms/formset_loading.h"
#include "core/forms/ref_targets.h"
#include "core/forms/refresh.h"
#include "core/forms/root_page.h"
#include "core/hii_strings.h"
#include "core/ifr/formset_parser.h"
#include "core/variables/defaults.h"
#include "core/variables/variable_cache.h"
#include "platform/firmware.h"

namespace ovi {
namespace {

using efi::HiiNotifyType;

// All that happened to one package list since the last replay. An update arrives as a removal and an addition.
struct PackageChange {
  efi::HiiHandle handle;
  bool has_forms;
  bool is_new;  // If the model knows the handle, it has been given out again, perhaps to another driver.
};

constexpr std::array kWatchedTypes{HiiNotifyType::NewPack, HiiNotifyType::RemovePack, HiiNotifyType::AddPack};

FormsObserver* observer = nullptr;
std::vector<efi::Handle> registrations;
std::vector<PackageChange> queue;  // In the order of each list's latest change.
std::atomic<bool> changes_pending = false;

Status PackageNotifyCallback(efi::HiiPackageType, const Guid*, const efi::HiiPackageHeader*, efi::HiiHandle handle,
                             HiiNotifyType what) {
  const RaisedTpl lock(efi::Tpl::Notify);
  PackageChange change{handle, what != HiiNotifyType::RemovePack, what == HiiNotifyType::NewPack};
  const auto earlier = std::find_if(queue.begin(), queue.end(), [&](const auto& c) { return c.handle == handle; });
  if (earlier != queue.end()) {
    change.is_new |= earlier->is_new;
    queue.erase(earlier);
  }
  queue.push_back(change);
  changes_pending = true;
  return Status::Success;
}

std::vector<PackageChange> TakeQueue() {
  const RaisedTpl lock(efi::Tpl::Notify);
  changes_pending = false;
  return std::exchange(queue, {});
}

// Leaves the form set's pages empty, and gives them.
std::vector<PageIndex> VacatePages(FormsetEntry& entry) {
  CloseRefreshEvents(entry.handle);
  entry.questions.clear();
  entry.references.clear();
  for (const PageIndex index : entry.pages) {
    PageRecord& page = Tables().pages[index];
    if (observer) observer->OnPageRemoved(page);
    page.handle = nullptr;
    for (ControlRecord* control : page.controls) *control = {.page = index};
  }
  return std::exchange(entry.pages, {});
}

// Nothing can read or store the form set's own varstores any more. A form set that declares one of them takes it over.
void RemoveFormset(FormsetEntry& entry) {
  VacatePages(entry);
  for (size_t position = 0; position < Tables().variables.size(); ++position) {
    VariableRecord& variable = Tables().variables[position];
    if (variable.handle != entry.handle) continue;
    variable.handle = nullptr;
    const bool own = variable.flags.Has(VariableFlag::Private) || !IsEfiVariableIndex(VariableAt(position), variable);
    if (Bytes* cached = own ? CurrentValues().Entry(VariableAt(position)) : nullptr) *cached = Bytes();
  }
  Formsets().remove_if([&](const FormsetEntry& other) { return &other == &entry; });
  RemoveDeadRootLinks();
}

// A varstore that an update made longer keeps the edits, and takes the rest from its driver.
void ExtendCachedValues(efi::HiiHandle handle) {
  for (size_t position = 0; position < Tables().variables.size(); ++position) {
    const VariableRecord& variable = Tables().variables[position];
    Bytes* cached = CurrentValues().Entry(VariableAt(position));
    if (variable.handle != handle || !cached || cached->size() >= variable.size) continue;
    const Bytes stored = VarGetNvram(VariableAt(position));
    const ByteSpan rest = Slice(stored, cached->size());
    cached->insert(cached->end(), rest.begin(), rest.end());
    if (variable.flags.Has(VariableFlag::Private)) cached->resize(variable.size);
  }
}

// Parses a form set that is new, or one that the model knows once more.
void ReparseFormset(FormsetEntry& entry, Ref<IfrPackage> ifr) {
  const VariableIndex first_new_variable = VariableAt(Tables().variables.size());
  std::vector<PageIndex> vacant = VacatePages(entry);
  entry.id = ReadFormsetClassIds(*ifr);
  entry.ifr = std::move(ifr);
  entry.counted = Succeeded(LoadFormset(entry, std::move(vacant))) && !entry.from_setup_data;
  GrowVariableCaches();
  ExtendCachedValues(entry.handle);
  for (const PageIndex page : entry.pages) PageCopyControlDefaults(Tables().pages[page], first_new_variable);
}

void Apply(const PackageChange& change) {
  Ref<IfrPackage> ifr = change.has_forms ? HiiExportFormset(change.handle) : nullptr;
  FormsetEntry* entry = FindFormset(change.handle);
  if (entry && (!ifr || change.is_new)) RemoveFormset(*std::exchange(entry, nullptr));
  if (!ifr) return;
  ReparseFormset(entry ? *entry : Formsets().emplace_back(FormsetEntry{.handle = change.handle}), std::move(ifr));
}

// The page of a form now. An update that changes the number of a form's controls gives it another page.
PageIndex PageOfForm(efi::HiiHandle handle, uint16_t form_id, PageIndex otherwise) {
  if (const FormsetEntry* entry = FindFormset(handle)) {
    for (const PageIndex page : entry->pages) {
      if (Tables().pages[page].form_id == form_id) return page;
    }
  }
  return otherwise;
}

// Mends whatever still names a page that has gone.
void ClearDeletedPages() {
  RemoveDeadRootLinks();
  for (PageRecord& page : Tables().pages) {
    const PageRecord* parent = PageGetRecord(page.parent);
    if (!page.handle || (parent && parent->handle)) continue;
    page.parent = page.flags.Has(PageFlag::Dynamic) ? DynamicPagesParent() : kRootPage;
  }
  EvaluateRefTargets();
}

// A copy of the record, since the page itself may be about to go.
std::optional<PageRecord> Remember(std::optional<PageIndex> index) {
  const PageRecord* page = index ? PageGetRecord(*index) : nullptr;
  return page && page->handle ? std::optional(*page) : std::nullopt;
}

void TellObserver(const std::vector<PackageChange>& changes, const std::optional<PageRecord>& shown) {
  observer->LinkQuestionsToItems();
  bool shown_page_changed = false;
  for (const PackageChange& change : changes) {
    shown_page_changed |= shown && shown->handle == change.handle;
    if (const FormsetEntry* entry = FindFormset(change.handle)) {
      for (const PageIndex page : entry->pages) observer->OnPageAdded(Tables().pages[page]);
    }
  }
  if (shown_page_changed)
    observer->OnShownPageReplaced(PageOfForm(shown->handle, shown->form_id, DynamicPagesParent()));
}

}  // namespace

void SetFormsObserver(FormsObserver* new_observer) { observer = new_observer; }

Status WatchPackageChanges() {
  efi::HiiDatabaseProtocol* database = Hii().database;
  for (const HiiNotifyType what : kWatchedTypes) {
    efi::Handle registration = nullptr;
    const Status status = database->RegisterPackageNotify(database, efi::HiiPackageType::Forms, nullptr,
                                                          PackageNotifyCallback, what, &registration);
    if (Failed(status)) return status;
    registrations.push_back(registration);
  }
  return Status::Success;
}

void StopWatchingPackageChanges() {
  for (const efi::Handle registration : std::exchange(registrations, {})) {
    // Refused only for a registration that is gone already.
    (void)Hii().database->UnregisterPackageNotify(Hii().database, registration);
  }
  TakeQueue();
}

bool ReplayPackageNotifications() {
  if (EngineStep::InProgress()) return false;
  const EngineStep step;
  if (!changes_pending) return false;

  const std::optional<PageRecord> shown = Remember(observer ? observer->ShownPage() : std::nullopt);
  const std::optional<PageRecord> list = Remember(DynamicPagesParent());
  const std::vector<PackageChange> changes = TakeQueue();
  for (const PackageChange& change : changes) Apply(change);

  if (list) SetDynamicPagesParent(PageOfForm(list->handle, list->form_id, kRootPage));
  ClearDeletedPages();
  PublishDynamicPageCount();
  if (observer) TellObserver(changes, shown);
  return true;
}

}  // namespace ovi
