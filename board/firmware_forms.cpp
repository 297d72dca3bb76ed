#include "board/firmware_forms.h"

#include <algorithm>
#include <utility>

#include "base/bytes.h"
#include "platform/board/announcements.h"
#include "platform/event.h"
#include "platform/hii_packages.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"

namespace ovi::board {
namespace {

constexpr std::string_view kHttpBootVarstore = "HTTP_BOOT_CONFIG_IFR_NVDATA";

Event setup_entry;
bool removed = false;

// The varstore's name stands in its forms; the list's strings, which are most of it, need no search.
bool FormsName(ByteSpan list, ByteSpan name) {
  ByteReader packages(list);
  packages.Skip(sizeof(efi::HiiPackageListHeader));
  while (!packages.AtEnd()) {
    const auto header = ByteReader(packages).Read<efi::HiiPackageHeader>();
    if (header.type() == efi::HiiPackageType::End || header.length() < sizeof(header)) return false;
    const ByteSpan package = packages.Take(header.length());
    if (header.type() != efi::HiiPackageType::Forms) continue;
    if (std::search(package.begin(), package.end(), name.begin(), name.end()) != package.end()) return true;
  }
  return false;
}

// Setup entry is announced twice, around its hook, and only once a boot: what is gone at the first stays gone.
void RemoveHttpBootForms() {
  if (std::exchange(removed, true)) return;
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  const ByteSpan name = BytesOfElements(kHttpBootVarstore);
  for (const efi::HiiHandle handle : ListPackageLists(efi::HiiPackageType::Forms)) {
    const std::optional<Buffer> list = ExportPackageList(handle);
    if (list && FormsName(*list, name)) {
      // A form that stays is one more page in setup, as on the emulator's own menus.
      (void)database->RemovePackageList(database, handle);
    }
  }
}

template <auto kOperation, typename... Arguments>
Status ForwardToCurrentBrowser(efi::FormBrowser2Protocol* self, Arguments... arguments) {
  auto* current = LocateProtocol<efi::FormBrowser2Protocol>();
  return current && current != self ? (current->*kOperation)(current, arguments...) : Status::NotReady;
}

}  // namespace

// The network drivers may start at any time before setup does.
Status InstallFirmwareFormFilter() { return setup_entry.WatchProtocol(announcement::kSetupEntry, RemoveHttpBootForms); }

Status InstallBrowserForwarding() {
  using Browser = efi::FormBrowser2Protocol;
  if (auto* earlier = LocateProtocol<Browser>()) {
    earlier->SendForm = ForwardToCurrentBrowser<&Browser::SendForm>;
    earlier->BrowserCallback = ForwardToCurrentBrowser<&Browser::BrowserCallback>;
  }
  return Status::Success;
}

}  // namespace ovi::board
