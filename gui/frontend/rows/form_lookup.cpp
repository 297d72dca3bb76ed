#include "gui/frontend/rows/form_lookup.h"

#include "boot/run_to_boot_state.h"
#include "core/forms/formset_loading.h"
#include "core/hii_strings.h"
#include "core/model/setup_tables.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

// The page of the board's root form, which only links to the top forms.
constexpr PageIndex kRootFormPage = 1;

// The first form of this form set is only for a boot that has chosen a start page.
constexpr Guid kRecoveryFormsetGuid = MakeGuid("80E1202E-2697-4264-9CC9-80762C3E5863");
constexpr uint16_t kRecoveryForm = 1;

std::u16string TitleOf(const PageRecord& page) { return HiiText(page.handle, page.title); }

// Another driver's form loses its parent when the form set that linked to it goes. That does not make it a tab.
bool MayBeTopForm(const PageRecord& page) {
  const FormsetEntry* formset = FindFormset(page.handle);
  if (!formset || formset->pages.empty()) return false;
  return formset->from_setup_data || formset->id.guid == efi::kMainFormsetGuid || formset->pages.front() == page.index;
}

}  // namespace

const PageRecord* FindQuestionByKey(FormId form) {
  return FindQuestionByGuidAndKey(efi::kMainFormsetGuid, static_cast<uint16_t>(form));
}

const PageRecord* FindQuestionByGuidAndKey(const Guid& formset, uint16_t form_id) {
  for (const PageRecord& page : Tables().pages) {
    if (!page.handle || page.form_id != form_id) continue;
    const Guid own = Tables().FormsetGuidOf(page);
    if (own == formset || own == Guid{}) return &page;
  }
  return nullptr;
}

bool IsBoardForm(const PageRecord& page, FormId form) {
  return page.handle && FormId{page.form_id} == form && Tables().FormsetGuidOf(page) == efi::kMainFormsetGuid;
}

bool CanShowForm(const PageRecord& page) {
  if (!page.handle || page.index == kRootPage) return false;
  if (IsBoardForm(page, FormId::Root) || IsBoardForm(page, FormId::Service)) return false;
  const bool is_recovery = page.form_id == kRecoveryForm && Tables().FormsetGuidOf(page) == kRecoveryFormsetGuid;
  return !is_recovery || RunToBoot().start_page != kRootPage;
}

std::vector<const PageRecord*> TopForms() {
  std::vector<const PageRecord*> forms;
  for (const PageRecord& page : Tables().pages) {
    if (!CanShowForm(page) || HasParentForm(page) || page.flags.Has(PageFlag::Outside)) continue;
    if (MayBeTopForm(page)) forms.push_back(&page);
  }
  return forms;
}

bool HasParentForm(const PageRecord& page) {
  const PageRecord* parent = PageGetRecord(page.parent);
  if (page.parent == kRootPage || !parent) return false;
  // Under SendForm that place may hold any driver's first form.
  return page.parent != kRootFormPage || FormId{parent->form_id} != FormId::Root;
}

std::u16string ItemPagePathText(const PageRecord& page, std::optional<size_t> favorite_depth) {
  std::u16string path = TitleOf(page);
  // Forms may be each other's parents, so the walk is bounded.
  size_t steps = favorite_depth.value_or(Tables().pages.size());
  for (const PageRecord* step = &page; steps > 1 && HasParentForm(*step); --steps) {
    step = PageGetRecord(step->parent);
    if (favorite_depth && !HasParentForm(*step)) break;
    path.insert(0, 1, u'\\').insert(0, TitleOf(*step));
  }
  const PageRecord* favorites = favorite_depth ? FindQuestionByKey(FormId::Favorites) : nullptr;
  return favorites ? TitleOf(*favorites) + u'\\' + path : path;
}

}  // namespace ovi
