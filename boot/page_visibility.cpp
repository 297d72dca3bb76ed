#include "boot/page_visibility.h"

#include <algorithm>

#include "core/model/setup_tables.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

using efi::kMainFormsetGuid;

constexpr PageName kTopLevelPages[] = {
    {kMainFormsetGuid, 0x2713}, {kMainFormsetGuid, 0x2714}, {kMainFormsetGuid, 0x2719}, {kMainFormsetGuid, 0x271A},
    {kMainFormsetGuid, 0x271D}, {kMainFormsetGuid, 0x271F}, {kMainFormsetGuid, 0x2721}, {kMainFormsetGuid, 0x2722},
};

constexpr PageName kPagesSetApart[] = {
    {kMainFormsetGuid, 0x2711},
    {kMainFormsetGuid, 0x2723},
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
    if (Listed(kTopLevelPages, page)) page.parent = kRootPage;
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
