#pragma once

#include "platform/uefi/network.h"

namespace ovi::efi {

inline constexpr uint8_t kPppoeVersionAndType = 0x11;
inline constexpr uint16_t kPppMru = 1492;

enum class PppProtocol : uint16_t { Ip = 0x0021, Ipcp = 0x8021, Lcp = 0xC021, Pap = 0xC023, Chap = 0xC223 };

// Published by the PPPoE client for the board's driver that carries IP inside the session. The type and the
// protocol are in the processor's byte order, but the session id is as it stands on the wire.
struct TarvPppoeData {
  static constexpr Guid kGuid = MakeGuid("A9ED37BF-4A20-469B-86C2-B90FB6F3F7F4");

  Boolean active;
  MacAddress own_address;
  MacAddress concentrator;
  uint8_t reserved;
  EtherType ether_type;
  uint8_t version_and_type;
  uint8_t code;
  uint16_t wire_session_id;
  PppProtocol protocol;
};
static_assert(offsetof(TarvPppoeData, ether_type) == 14 && sizeof(TarvPppoeData) == 22);

}  // namespace ovi::efi
