// Reports what another driver sees of the setup driver, through the firmware's own services.
#include "base/format.h"
#include "base/text.h"
#include "platform/board/browser_state.h"
#include "platform/board/post_services.h"
#include "platform/firmware.h"
#include "platform/hii_packages.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"
#include "platform/uefi/text_output.h"
#include "resources/strings/core.h"

namespace ovi {
namespace {

void Print(const std::u16string& text) {
  (void)SystemTable().con_out->OutputString(SystemTable().con_out, text.c_str());
}

std::u16string Read(efi::HiiHandle package, StringToken id, std::string_view language) {
  auto* strings = LocateProtocol<efi::HiiStringProtocol>();
  char16_t text[100] = {};
  size_t size = sizeof(text);
  (void)strings->GetString(strings, std::string(language).c_str(), package, id, text, &size, nullptr);
  return text;
}

efi::HiiHandle DriversPackage() {
  for (const efi::HiiHandle package : ListPackageLists(efi::HiiPackageType::Strings)) {
    if (Read(package, StringId::MainTitle, "en-US").starts_with(u"Ovi Setup Utility")) return package;
  }
  return nullptr;
}

Status Probe() {
  const std::vector<efi::Handle> browsers = LocateHandles<efi::FormBrowser2Protocol>();
  const bool ours = browsers.size() == 1 && HasProtocol(browsers[0], efi::PostServicesProtocol::kGuid) &&
                    HasProtocol(browsers[0], efi::LogoStateProtocol::kGuid);
  Print(Format(u"browser %d, state %d\r\n", ours, LocateHandles<efi::BrowserStateProtocol>().size()));

  // As code units, since the serial console cannot show most of them.
  for (const std::string_view language :
       {"en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES", "ru-RU", "ko-KR"}) {
    std::u16string line = ToUtf16(language) + u"=";
    for (const char16_t unit : Read(DriversPackage(), StringId::LanguageName, language)) line += Format(u"%04x", unit);
    Print(line + u";\r\n");
  }
  return Status::Success;
}

}  // namespace
}  // namespace ovi

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) { return ovi::Probe(); }
