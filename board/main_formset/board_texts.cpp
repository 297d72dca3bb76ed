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

void SetTextInAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text) {
  auto* strings = LocateProtocol<efi::HiiStringProtocol>();
  char languages[128] = {};
  size_t size = sizeof(languages);
  if (!strings || Failed(strings->GetLanguages(strings, package, languages, &size))) return;
  const std::u16string terminated(text);
  for (const std::string_view language : Split(languages, ';')) {
    strings->SetString(strings, package, id, std::string(language).c_str(), terminated.c_str(), nullptr);
  }
}

}  // namespace ovi::board
