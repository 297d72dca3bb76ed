#include "core/forms/formset_loading.h"

#include <algorithm>

#include "base/containers.h"
#include "core/forms/refresh.h"
#include "core/forms/root_page.h"
#include "core/hii_strings.h"
#include "core/ifr/formset_parser.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_data.h"
#include "core/variables/variable_cache.h"
#include "platform/board/browser_variables.h"
#include "platform/board/post_services.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/text_output.h"
#include "platform/variables.h"

namespace ovi {
namespace {

constexpr size_t kMaxVariables = 299;
constexpr size_t kMaxControlsOnPage = 0xFFFD;
constexpr size_t kErrorBoxSeconds = 20;

std::optional<SendFormScope> send_form_scope;
PageIndex dynamic_pages_parent = kRootPage;

void ShowUnrecoverableError(const char16_t* message) {
  const auto* post = LocateProtocol<efi::PostServicesProtocol>();
  efi::Event timer = nullptr;
  if (post && post->ShowInfoBox(u" Unrecoverable Error", message, kErrorBoxSeconds, &timer) == Status::Success) return;
  // The last place the message can go; the driver goes on either way.
  if (auto* console = SystemTable().con_out) (void)console->OutputString(console, message);
}

// The model keeps what lies beyond its limits.
void ReportLimits(const FormsetEntry& entry, size_t variables_before) {
  for (size_t count = std::max(variables_before, kMaxVariables); count < Tables().variables.size(); ++count) {
    ShowUnrecoverableError(u"Reached RDL Maximum supported variables");
  }
  for (const PageIndex page : entry.pages) {
    if (Tables().pages[page].controls.size() > kMaxControlsOnPage) {
      ShowUnrecoverableError(u"Reached RDL Maximum supported Controls");
    }
  }
}

bool IsInSetupData(const Guid& formset) {
  return std::any_of(Blob().pages.begin(), Blob().pages.end(),
                     [&](const StoredPage& page) { return Tables().FormsetGuidOf(page.record) == formset; });
}

// The first page of another driver's form set is no tab: it goes into the list of form sets, unless SendForm asked
// for it. The driver-health and credential forms have ways in of their own.
Status PlaceForeignFormset(const FormsetEntry& entry, PageRecord& first_page) {
  const IfrOp& formset = entry.ifr->formset();
  const bool health = IfrFormsetHasClass(formset, efi::kDriverHealthFormsetGuid);
  const bool listed = !health && !IfrFormsetHasClass(formset, efi::kUserCredentialFormsetGuid);
  first_page.title = IfrGetTitleToken(&formset);
  if (send_form_scope) {
    const bool wanted = send_form_scope->formset_guid ? *send_form_scope->formset_guid == entry.id.guid : listed;
    first_page.flags.Set(PageFlag::Outside, !wanted);
    return Status::Success;
  }
  first_page.flags.Set(PageFlag::Outside);
  if (listed) {
    first_page.flags.Set(PageFlag::Dynamic);
    first_page.parent = dynamic_pages_parent;
  }
  return health ? Status::Aborted : Status::Success;
}

// Hands out room in variables that exist only in the cache. A form set that is parsed again gets the same ones, so the
// values that its user has entered stay.
class PrivateStorage {
 public:
  explicit PrivateStorage(efi::HiiHandle handle) : handle_(handle) {
    for (VariableRecord& record : Tables().variables) {
      if (record.flags.Has(VariableFlag::Private) && record.handle == handle) record.size = 0;
    }
  }

  void Place(ControlRecord& control, uint16_t width) {
    const auto has_room = [&] { return Tables().Variable(variable_)->size + width <= UINT16_MAX; };
    if (variable_ == VariableIndex::None || !has_room()) variable_ = TakeVariable();
    VariableRecord& record = *Tables().Variable(variable_);
    control.variable = variable_;
    control.var_offset = record.size;
    record.size += width;
  }

 private:
  // One of the form set's own that is still unused, or else one that a removed form set has left.
  VariableIndex TakeVariable() const {
    const VariableRecord fresh{.flags = {VariableFlag::Private, VariableFlag::CacheOnly, VariableFlag::NeverWritten},
                               .handle = handle_};
    for (const efi::HiiHandle owner : {handle_, efi::HiiHandle()}) {
      for (size_t position = 0; position < Tables().variables.size(); ++position) {
        VariableRecord& record = Tables().variables[position];
        if (!record.flags.Has(VariableFlag::Private) || record.handle != owner || (owner && record.size != 0)) continue;
        record = fresh;
        return VariableAt(position);
      }
    }
    return Tables().AddVariable(fresh);
  }

  const efi::HiiHandle handle_;
  VariableIndex variable_ = VariableIndex::None;
};

// Makes a form set's pages ready for use, one page at a time, so that a page is taken while its controls are still
// fresh from the parser.
class FormsetConnection {
 public:
  // The package has counted its questions and references, so that the lists grow once: for a large form set, each
  // time they grew would copy them to memory that is not yet in the cache.
  explicit FormsetConnection(FormsetEntry& entry) : entry_(entry), storage_(entry.handle) {
    entry.questions.clear();
    entry.questions.reserve(entry.ifr->question_count());
    entry.references.clear();
    entry.references.reserve(entry.ifr->Listed(IfrPackage::Kind::Ref).size());
  }

  void Connect(const PageRecord& page) {
    for (ControlRecord* control : page.controls) {
      // Without its event the question still works; it only misses the driver's signals.
      if (control->flags.Has(ControlFlag::RefreshGroup)) (void)CreateRefreshEvent(*control);
      if (control->opcode && control->opcode->Is(efi::IfrOpcode::Ref)) entry_.references.push_back(control);
      if (!IfrIsQuestion(control->opcode)) continue;
      entry_.questions.push_back({control->question_id, control});
      if (control->variable != VariableIndex::None) continue;
      if (const uint16_t width = IfrGetStorageWidth(control->opcode); width != 0) storage_.Place(*control, width);
    }
  }

  // Forms mostly number their questions in order, but for the few without an id, such as their references.
  void Finish() {
    SortMostlySorted(entry_.questions,
                     [](const FormsetEntry::Question& a, const FormsetEntry::Question& b) { return a.id < b.id; });
  }

 private:
  FormsetEntry& entry_;
  PrivateStorage storage_;
};

}  // namespace

void SetSendFormScope(std::optional<SendFormScope> scope) { send_form_scope = std::move(scope); }

const std::optional<SendFormScope>& CurrentSendFormScope() { return send_form_scope; }

void SetDynamicPagesParent(PageIndex parent) {
  const PageIndex previous = std::exchange(dynamic_pages_parent, parent);
  for (PageRecord& page : Tables().pages) {
    const bool placed_elsewhere = page.parent != previous && page.parent != kRootPage;
    if (page.flags.Has(PageFlag::Dynamic) && !placed_elsewhere && page.index != parent) page.parent = parent;
  }
}

PageIndex DynamicPagesParent() { return dynamic_pages_parent; }

Status LoadFormset(FormsetEntry& entry, std::vector<PageIndex> vacant) {
  const size_t variables_before = Tables().variables.size();
  FormsetConnection connection(entry);
  const FormsetSource source{.handle = entry.handle,
                             .ifr = entry.ifr,
                             .read_string = [&](StringToken id) { return HiiText(entry.handle, id); },
                             .page_filled = [&](const PageRecord& page) { connection.Connect(page); }};
  Result<std::vector<PageIndex>> pages = ParseFormset(Tables(), source, std::move(vacant));
  if (!pages) return pages.status();
  connection.Finish();
  entry.pages = std::move(*pages);
  entry.parsed = true;
  ReportLimits(entry, variables_before);
  if (entry.pages.empty()) return Status::NotFound;

  PageRecord& first_page = Tables().pages[entry.pages.front()];
  AddFormsetLink(first_page);
  return IsInSetupData(entry.id.guid) ? Status::Success : PlaceForeignFormset(entry, first_page);
}

void ConnectFormset(FormsetEntry& entry) {
  FormsetConnection connection(entry);
  for (const PageIndex page : entry.pages) connection.Connect(Tables().pages[page]);
  connection.Finish();
}

void PublishDynamicPageCount() {
  uint64_t count = 0;
  for (const FormsetEntry& entry : Formsets()) count += entry.counted;
  // The count is for other drivers; the cache entry below is read back from what was stored.
  (void)WriteVariable(efi::kDynamicPageCount, efi::kVariableBootServiceAccess, BytesOf(count));
  VarRefreshCacheEntry(VariableIndex::DynamicPageCount);
}

}  // namespace ovi
