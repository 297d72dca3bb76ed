// Has the browser show the firmware's RAM disk form set twice, and prints how each visit ended.
#include "base/format.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"
#include "platform/uefi/text_output.h"

namespace ovi {
namespace {

// A form set's title is among the first strings of its package.
bool HasTitle(efi::HiiHandle package, std::u16string_view title) {
  constexpr StringToken kLastCandidate = 8;
  auto* strings = LocateProtocol<efi::HiiStringProtocol>();
  for (StringToken id = 1; id <= kLastCandidate; ++id) {
    char16_t text[64] = {};
    size_t size = sizeof(text);
    if (Succeeded(strings->GetString(strings, "en-US", package, id, text, &size, nullptr)) && text == title)
      return true;
  }
  return false;
}

efi::HiiHandle FindFormset(std::u16string_view title) {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  efi::HiiHandle packages[64] = {};
  size_t size = sizeof(packages);
  (void)database->ListPackageLists(database, efi::HiiPackageType::Forms, nullptr, &size, packages);
  for (const efi::HiiHandle package : packages) {
    if (package && HasTitle(package, title)) return package;
  }
  return nullptr;
}

}  // namespace
}  // namespace ovi

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable* system) {
  using namespace ovi;
  const efi::HiiHandle formset = FindFormset(u"RAM Disk Configuration");
  auto* browser = LocateProtocol<efi::FormBrowser2Protocol>();
  if (!formset || !browser) return Status::NotFound;
  for (const int visit : {1, 2}) {
    const Status status = browser->SendForm(browser, &formset, 1, nullptr, 0, nullptr, nullptr);
    (void)system->con_out->OutputString(system->con_out, Format(u"Visit %d: %r\r\n", visit, status).c_str());
  }
  return Status::Success;
}
