#include "boot/text_application_host.h"

#include "boot/drive_security.h"
#include "boot/page_visibility.h"
#include "boot/run_to_boot_state.h"
#include "core/model/setup_tables.h"

namespace ovi {

std::vector<PageIndex> TextApplicationHost::Tabs() {
  std::vector<PageIndex> tabs;
  const auto add_top_level_pages = [&tabs](const PageName* name) {
    for (const PageRecord& page : Tables().pages) {
      const bool top_level =
          page.handle && page.index != kRootPage && page.parent == kRootPage && !page.flags.Has(PageFlag::Outside);
      if (top_level && (!name || name->Names(page))) tabs.push_back(page.index);
    }
  };
  for (const PageName& name : BootFlowPageList()) add_top_level_pages(&name);
  if (BootFlowPageList().empty()) add_top_level_pages(nullptr);
  return tabs;
}

PageIndex TextApplicationHost::OpeningPage() { return RunToBoot().start_page; }

uint32_t TextApplicationHost::RunToBootDepth() { return RunToBoot().run_to_boot_depth; }

void TextApplicationHost::RunLinkAction(ControlRecord& link) { BootOverrideFromSetup(link, handlers_); }

Status TextApplicationHost::CheckDrivePassword(const ControlRecord& question, std::optional<std::u16string_view> text) {
  return HddPasswordCheckQuestion(question, text);
}

Status TextApplicationHost::SetDrivePassword(const ControlRecord& question, std::u16string_view text) {
  const Status status = HddPasswordSetFromQuestion(question, text);
  if (status != Status::Unsupported) SaveHddSecurityItemState();
  return status;
}

}  // namespace ovi
