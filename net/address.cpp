#include "net/address.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace ovi {

std::optional<Ipv4Address> StrToIpv4(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u" \t\n\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  const std::vector<std::u16string_view> numbers = Split(text.substr(0, text.find_first_of(kBlanks)), u'.');
  Ipv4Address address;
  if (numbers.size() != address.size()) return std::nullopt;
  for (size_t i = 0; i < address.size(); ++i) {
    const std::optional<uint64_t> octet = ParseDecimal(numbers[i], UINT8_MAX);
    if (!octet) return std::nullopt;
    address[i] = static_cast<uint8_t>(*octet);
  }
  return address;
}

std::string AddressText(const Ipv4Address& address) {
  return Format("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

}  // namespace ovi
