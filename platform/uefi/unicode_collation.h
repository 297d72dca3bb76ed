#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

struct UnicodeCollationProtocol {
  static constexpr Guid kGuid = MakeGuid("A4C751FC-23AE-4C3E-92E9-4964CF63F349");
  static constexpr Guid kFirstVersionGuid = MakeGuid("1D85CD7F-F43D-11D2-9A0C-0090273FC14D");

  int64_t (*StriColl)(UnicodeCollationProtocol* self, const char16_t* first, const char16_t* second);
  Boolean (*MetaiMatch)(UnicodeCollationProtocol* self, const char16_t* text, const char16_t* pattern);
  void (*StrLwr)(UnicodeCollationProtocol* self, char16_t* text);
  void (*StrUpr)(UnicodeCollationProtocol* self, char16_t* text);
  void (*FatToStr)(UnicodeCollationProtocol* self, size_t size, const char* fat, char16_t* text);
  Boolean (*StrToFat)(UnicodeCollationProtocol* self, const char16_t* text, size_t size, char* fat);
  const char* supported_languages;
};

}  // namespace ovi::efi
