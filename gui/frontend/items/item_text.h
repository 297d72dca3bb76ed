#pragma once

#include <string>
#include <string_view>

#include "platform/string_token.h"
#include "platform/uefi/hii.h"

namespace ovi {

// Something to show: a string of an HII package, which follows the language, or a text as it stands.
class ItemText {
 public:
  ItemText() = default;
  // Of the driver's own package.
  ItemText(StringToken id) : id_(id) {}
  ItemText(efi::HiiHandle package, StringToken id) : package_(package), id_(id) {}
  ItemText(std::u16string text) : literal_(std::move(text)) {}
  ItemText(std::u16string_view text) : literal_(text) {}
  ItemText(const char16_t* text) : literal_(text ? text : u"") {}

  // In the current language.
  std::u16string Resolve() const;

 private:
  efi::HiiHandle package_ = nullptr;
  StringToken id_ = kNoString;
  std::u16string literal_;
};

}  // namespace ovi
