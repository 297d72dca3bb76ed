#include "boot/page_visibility.h"

#include <algorithm>

#include "core/forms/root_page.h"
#include "core/model/setup_tables.h"
#include "platform/board/form_ids.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

using efi::kMainFormsetGuid;

// A form that the top level never offers. This board has none.
constexpr uint16_t kUnlistedForm = 10019;

constexpr PageName kPagesSetApart[] = {
    {kMainFormsetGuid, static_cast<uint16_t>(FormId::Root)},
    {kMainFormsetGuid, kUnlistedForm},
    {MakeGuid("941BC855-BF7E-4FCB-882F-7AEAD15C9D47"), 0},
};

// This board offers all its pages under every code.
constexpr std::span<const BootFlowPages> kBootFlowPages;

std::span<const PageName> boot_flow_pages;

bool Listed(std::span<const PageName> names, const PageRecord& page) {
  return std::any_of(names.begin(), names.end(), [&](const PageName& name) { return name.Names(page); });
}

}  // namespace

bool PageName::Names(const PageRecord& page) const {
  return page.form_id == form_id && (!handle || handle == page.handle) && Tables().FormsetGuidOf(page) == formset;
}

void ApplyPageVisibilityTable() {
  for (PageRecord& page : Tables().pages) {
    if (IsTabPage(page)) page.parent = kRootPage;
    if (!Listed(kPagesSetApart, page)) continue;
    page.flags.Set(PageFlag::Outside);
    page.flags.Clear(PageFlag::Dynamic);
  }
  boot_flow_pages = SelectBootFlowPages(kBootFlowPages, ReadBootFlowVariable());
}

std::span<const PageName> SelectBootFlowPages(std::span<const BootFlowPages> lists, BootFlowCode code) {
  for (const BootFlowCode wanted : {code, BootFlowCode::Normal}) {
    for (const BootFlowPages& list : lists) {
      if (list.code == wanted && !list.pages.empty()) return list.pages;
    }
  }
  return {};
}

std::span<const PageName> BootFlowPageList() { return boot_flow_pages; }

}  // namespace ovi
