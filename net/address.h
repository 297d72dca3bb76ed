#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/uefi/network.h"

namespace ovi {

using efi::Ipv4Address;

inline constexpr Ipv4Address kNoAddress = {0, 0, 0, 0};
inline constexpr Ipv4Address kPointToPointMask = {255, 255, 255, 255};

// Where this machine stands on a network.
struct NetAddressRecord {
  Ipv4Address address{};
  Ipv4Address subnet_mask{};
  Ipv4Address gateway{};  // of the default route; kNoAddress for none
};

// A dotted quad, which blanks may surround.
std::optional<Ipv4Address> StrToIpv4(std::u16string_view text);

std::string AddressText(const Ipv4Address& address);

}  // namespace ovi
