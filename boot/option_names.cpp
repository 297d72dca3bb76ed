#include "boot/option_names.h"

#include "base/text.h"
#include "platform/protocols.h"
#include "platform/uefi/runtime_services.h"

namespace ovi {
namespace {

constexpr size_t kNumberDigits = 4;
constexpr std::u16string_view kNumberPattern = u"[0-9a-f][0-9a-f][0-9a-f][0-9a-f]";

}  // namespace

std::optional<OptionNameMatcher> OptionNameMatcher::Locate() {
  using Collation = efi::UnicodeCollationProtocol;
  auto* collation = LocateProtocol<Collation>();
  if (!collation) collation = static_cast<Collation*>(LocateProtocol(Collation::kFirstVersionGuid));
  return collation ? std::optional(OptionNameMatcher(*collation)) : std::nullopt;
}

std::optional<uint16_t> OptionNameMatcher::Match(const ListedVariable& variable, std::u16string_view prefix) const {
  if (variable.vendor != efi::kGlobalVariableGuid || variable.name.size() != prefix.size() + kNumberDigits) {
    return std::nullopt;
  }
  const std::u16string pattern = std::u16string(prefix).append(kNumberPattern);
  if (!collation_->MetaiMatch(collation_, variable.name.c_str(), pattern.c_str())) return std::nullopt;
  const std::u16string_view digits = std::u16string_view(variable.name).substr(prefix.size());
  return static_cast<uint16_t>(StrToNumber(digits, NumberBase::Hexadecimal));
}

}  // namespace ovi
