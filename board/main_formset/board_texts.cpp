#include "board/main_formset/board_texts.h"

#include <string>

#include "base/text.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

constexpr uint8_t kPackages[] =
#include "resources/board_strings/packages.inc"
    ;

}  // namespace

ByteSpan BoardStringPackages() { return ByteSpan(kPackages).first(sizeof(kPackages) - 1); }

StringToken SetTextInAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text) {
  auto* strings = LocateProtocol<efi::HiiStringProtocol>();
  char languages[128] = {};
  size_t size = sizeof(languages);
  if (!strings || Failed(strings->GetLanguages(strings, package, languages, &size))) return id;
  const std::u16string terminated(text);
  for (const std::string_view language : Split(languages, ';')) {
    const std::string code(language);
    // A language that refuses the text shows the English one.
    const bool added = id == 0 && Succeeded(strings->NewString(strings, package, &id, code.c_str(), nullptr,
                                                               terminated.c_str(), nullptr));
    if (!added) (void)strings->SetString(strings, package, id, code.c_str(), terminated.c_str(), nullptr);
  }
  return id;
}

}  // namespace ovi::board
