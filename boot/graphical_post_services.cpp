#include "boot/graphical_post_services.h"

#include <string>
#include <vector>

#include "base/text.h"
#include "boot/bgrt.h"
#include "boot/boot_option_list.h"
#include "boot/post_screen.h"
#include "boot/run_to_boot_state.h"
#include "core/flow_state.h"
#include "core/hii_strings.h"
#include "core/languages.h"
#include "platform/firmware.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

// What the driver keeps in another form, as the graphical services read it. They keep the addresses of the members.
struct SharedCopies {
  void Refresh() {
    package = DriverHiiHandle();
    languages = Languages();
    wide_codes.clear();
    list.clear();
    for (const LanguageEntry& language : languages) wide_codes.push_back(ToUtf16(language.code));
    for (size_t i = 0; i < languages.size(); ++i) {
      list.push_back(
          {languages[i].code.c_str(), wide_codes[i].c_str(), languages[i].name.c_str(), languages[i].name_id});
    }
    first_language = list.data();
    language_count = list.size();
  }

  efi::HiiHandle package = nullptr;
  efi::SharedLanguage* first_language = nullptr;
  size_t language_count = 0;

  std::vector<LanguageEntry> languages;
  std::vector<std::u16string> wide_codes;
  std::vector<efi::SharedLanguage> list;
};

// Gives the status of the last value.
Status ShareState(efi::GraphicalPostServices& services) {
  static SharedCopies copies;
  copies.Refresh();

  using enum efi::SharedPostValue;
  // The front end refuses only what it does not use.
  (void)services.Share(HiiHandle, true, &copies.package, nullptr);
  (void)services.Share(Languages, true, &copies.first_language, &copies.language_count);
  (void)services.Share(GraphicsOutput, true, &Gop(), nullptr);
  (void)services.Share(PostState, true, nullptr, &RunToBoot().post_state);
  (void)services.Share(QuietBootActive, true, nullptr, &ovi::QuietBootActive());
  (void)services.Share(PostFlags, true, nullptr, &ovi::PostFlags());
  (void)services.Share(DisabledBootNumber, true, nullptr, &ovi::DisabledBootNumber());
  (void)services.Share(DisabledDriverNumber, true, nullptr, &ovi::DisabledDriverNumber());
  (void)services.Share(BgrtTable, true, nullptr, &Bgrt().table);
  return services.Share(BgrtKey, true, nullptr, &Bgrt().key);
}

}  // namespace

efi::GraphicalPostServices* LinkGraphicalPostServices() {
  auto* services = LocateProtocol<efi::GraphicalPostServices>();
  if (!services) return nullptr;
  const Status status = ShareState(*services);
  // A front end that will not attach leaves the POST boxes to the text screen, which still works.
  (void)services->Attach(ImageHandle(), &SystemTable());
  return Succeeded(status) ? services : nullptr;
}

}  // namespace ovi
