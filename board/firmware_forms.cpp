#include "board/firmware_forms.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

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
// A list appears here once for each of its form packages that declares the varstore.
std::vector<efi::HiiHandle> http_boot_lists;
std::vector<efi::Handle> registrations;

constexpr std::array kWatchedChanges = {efi::HiiNotifyType::NewPack, efi::HiiNotifyType::AddPack,
                                        efi::HiiNotifyType::RemovePack};

// The varstore's name stands in its forms.
bool NamesHttpBootStore(ByteSpan forms) {
  const ByteSpan name = BytesOfElements(kHttpBootVarstore);
  return std::search(forms.begin(), forms.end(), name.begin(), name.end()) != forms.end();
}

// The list's strings, which are most of it, need no search.
size_t HttpBootFormsIn(ByteSpan list) {
  size_t found = 0;
  ByteReader packages(list);
  packages.Skip(sizeof(efi::HiiPackageListHeader));
  while (!packages.AtEnd()) {
    const auto header = ByteReader(packages).Read<efi::HiiPackageHeader>();
    if (header.type() == efi::HiiPackageType::End || header.length() < sizeof(header)) break;
    const ByteSpan package = packages.Take(header.length());
    if (header.type() == efi::HiiPackageType::Forms && NamesHttpBootStore(package)) ++found;
  }
  return found;
}

// Form packages are watched as they come and go, so that setup entry need not look through every list.
Status NoteFormsChange(efi::HiiPackageType, const Guid*, const efi::HiiPackageHeader* package, efi::HiiHandle handle,
                       efi::HiiNotifyType what) {
  if (!package || !NamesHttpBootStore({reinterpret_cast<const uint8_t*>(package), package->length()})) {
    return Status::Success;
  }
  if (what != efi::HiiNotifyType::RemovePack) {
    http_boot_lists.push_back(handle);
  } else if (const auto found = std::find(http_boot_lists.begin(), http_boot_lists.end(), handle);
             found != http_boot_lists.end()) {
    http_boot_lists.erase(found);
  }
  return Status::Success;
}

void StopWatching() {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  for (const efi::Handle registration : std::exchange(registrations, {})) {
    // Refused only for a registration that is gone already.
    if (database) (void)database->UnregisterPackageNotify(database, registration);
  }
}

// Setup entry is announced twice, around its hook, and only once a boot: what is gone at the first stays gone.
void RemoveHttpBootForms() {
  if (std::exchange(removed, true)) return;
  StopWatching();
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  std::vector<efi::HiiHandle> lists = std::exchange(http_boot_lists, {});
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  // A form that stays is one more page in setup, as on the emulator's own menus.
  for (const efi::HiiHandle handle : lists) (void)database->RemovePackageList(database, handle);
}

Status WatchFormPackages() {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  if (!database) return Status::NotFound;
  for (const efi::HiiNotifyType what : kWatchedChanges) {
    efi::Handle registration = nullptr;
    const Status status = database->RegisterPackageNotify(database, efi::HiiPackageType::Forms, nullptr,
                                                          NoteFormsChange, what, &registration);
    if (Failed(status)) return status;
    registrations.push_back(registration);
  }
  // Those that came before the watch.
  for (const efi::HiiHandle handle : ListPackageLists(efi::HiiPackageType::Forms)) {
    const std::optional<Buffer> list = ExportPackageList(handle);
    http_boot_lists.insert(http_boot_lists.end(), list ? HttpBootFormsIn(*list) : 0, handle);
  }
  return Status::Success;
}

template <auto kOperation, typename... Arguments>
Status ForwardToCurrentBrowser(efi::FormBrowser2Protocol* self, Arguments... arguments) {
  auto* current = LocateProtocol<efi::FormBrowser2Protocol>();
  return current && current != self ? (current->*kOperation)(current, arguments...) : Status::NotReady;
}

}  // namespace

// The network drivers may start at any time before setup does.
Status InstallFirmwareFormFilter() {
  const Status status = WatchFormPackages();
  return Succeeded(status) ? setup_entry.WatchProtocol(announcement::kSetupEntry, RemoveHttpBootForms) : status;
}

Status InstallBrowserForwarding() {
  using Browser = efi::FormBrowser2Protocol;
  if (auto* earlier = LocateProtocol<Browser>()) {
    earlier->SendForm = ForwardToCurrentBrowser<&Browser::SendForm>;
    earlier->BrowserCallback = ForwardToCurrentBrowser<&Browser::BrowserCallback>;
  }
  return Status::Success;
}

}  // namespace ovi::board
