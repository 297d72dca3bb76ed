// What the network protocols share.
#pragma once

#include <array>

#include "platform/uefi/types.h"

namespace ovi::efi {

using Ipv4Address = std::array<uint8_t, 4>;
using MacAddress = std::array<uint8_t, 6>;

enum class EtherType : uint16_t { Ipv4 = 0x0800, Arp = 0x0806, PppoeDiscovery = 0x8863, PppoeSession = 0x8864 };
inline constexpr size_t kEthernetHeaderSize = 14;

// On a network device, under each protocol's `kServiceGuid`: makes the child handles that carry the protocol.
struct ServiceBindingProtocol {
  Status (*CreateChild)(ServiceBindingProtocol* self, Handle* child);
  Status (*DestroyChild)(ServiceBindingProtocol* self, Handle child);
};

// The head of every token: the stack stores the outcome, then signals the event.
struct CompletionToken {
  Event event;
  Status status;
};

struct Fragment {
  uint32_t size;
  void* data;
};
static_assert(sizeof(Fragment) == 16);

struct Ip4Protocol {
  static constexpr Guid kGuid = MakeGuid("41D94CD2-35B6-455A-8258-D4E51334AADD");
  static constexpr Guid kServiceGuid = MakeGuid("C51711E7-B4BF-404A-BFB8-0A048EF1FFE4");
};

struct Ip4ConfigProtocol {
  static constexpr Guid kGuid = MakeGuid("3B95AA31-3793-434B-8667-C8070892E05E");

  Status (*Start)(Ip4ConfigProtocol* self, Event done, Event reconfigured);
  Status (*Stop)(Ip4ConfigProtocol* self);
  Status (*GetData)(Ip4ConfigProtocol* self, size_t* size, void* data);
};

}  // namespace ovi::efi
