#pragma once

#include <optional>
#include <string_view>

#include "platform/uefi/unicode_collation.h"
#include "platform/variables.h"

namespace ovi {

// Picks the variables of the boot manager out of all the others.
class OptionNameMatcher {
 public:
  // Nothing on a platform without Unicode Collation.
  static std::optional<OptionNameMatcher> Locate();

  // The number of a global variable that is named by the prefix and four hexadecimal digits, in either case.
  std::optional<uint16_t> Match(const ListedVariable& variable, std::u16string_view prefix) const;

 private:
  explicit OptionNameMatcher(efi::UnicodeCollationProtocol& collation) : collation_(&collation) {}

  efi::UnicodeCollationProtocol* collation_;
};

inline constexpr std::u16string_view kKeyOptionPrefix = u"Key";

}  // namespace ovi
