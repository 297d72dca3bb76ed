#pragma once

#include "platform/uefi/network.h"

namespace ovi::efi {

struct HardwareAddress {
  MacAddress ethernet;
  uint8_t unused[26];
};

struct SimpleNetworkMode {
  uint32_t state;
  uint32_t address_size;
  uint32_t media_header_size;
  uint32_t max_packet_size;
  uint32_t storage_and_filters[6];
  HardwareAddress multicast_filter[16];
  HardwareAddress current_address;
  HardwareAddress broadcast_address;
  HardwareAddress permanent_address;
  uint8_t interface_type;
  Boolean capabilities[4];
};
static_assert(offsetof(SimpleNetworkMode, current_address) == 552 && sizeof(SimpleNetworkMode) == 656);

struct SimpleNetworkProtocol {
  static constexpr Guid kGuid = MakeGuid("A19832B9-AC25-11D3-9A2D-0090273FC14D");
  using Self = SimpleNetworkProtocol;

  uint64_t revision;
  void* adapter_control[10];
  // Hands back one buffer of a finished transmission, or null.
  Status (*GetStatus)(Self* self, uint32_t* interrupts, void** transmitted);
  // With a `header_size`, the adapter fills the frame's header in from the last three arguments.
  Status (*Transmit)(Self* self, size_t header_size, size_t size, void* frame, const HardwareAddress* source,
                     const HardwareAddress* destination, const EtherType* type);
  Status (*Receive)(Self* self, size_t* header_size, size_t* size, void* frame, HardwareAddress* source,
                    HardwareAddress* destination, EtherType* type);
  Event wait_for_packet;
  SimpleNetworkMode* mode;
};
static_assert(offsetof(SimpleNetworkProtocol, Transmit) == 96);

}  // namespace ovi::efi
