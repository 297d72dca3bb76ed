#include "gui/frontend/rows/form_lookup.h"

#include "core/hii_strings.h"
#include "core/model/setup_tables.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

// The page of the board's root form, which only links to the top forms.
constexpr PageIndex kRootFormPage = 1;

std::u16string TitleOf(const PageRecord& page) { return HiiText(page.handle, page.title); }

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
    path = TitleOf(*step) + u'\\' + path;
  }
  const PageRecord* favorites = favorite_depth ? FindQuestionByKey(FormId::Favorites) : nullptr;
  return favorites ? TitleOf(*favorites) + u'\\' + path : path;
}

}  // namespace ovi
