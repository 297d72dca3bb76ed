#pragma once

#include "platform/uefi/simple_network.h"

namespace ovi::efi {

struct MnpConfig {
  uint32_t receive_queue_timeout;
  uint32_t transmit_queue_timeout;
  uint16_t type_filter;  // 0 lets every type through
  Boolean unicast;
  Boolean multicast;
  Boolean broadcast;
  Boolean promiscuous;
  Boolean flush_on_reset;
  Boolean time_stamps;
  Boolean no_background_polling;
};
static_assert(sizeof(MnpConfig) == 20);

// The stack's own, until `recycle` is signalled.
struct MnpReceiveData {
  Time time_stamp;
  Event recycle;
  uint32_t frame_size;
  uint32_t header_size;
  uint32_t address_size;
  uint32_t data_size;
  Boolean broadcast;
  Boolean multicast;
  Boolean promiscuous;
  EtherType type;
  const void* destination;
  const void* source;
  const uint8_t* header;
  const uint8_t* data;
};
static_assert(offsetof(MnpReceiveData, header) == 64 && sizeof(MnpReceiveData) == 80);

// Without a destination, the fragment starts with the frame's header.
struct MnpTransmitData {
  const HardwareAddress* destination;
  const HardwareAddress* source;
  EtherType type;
  uint32_t data_size;
  uint16_t header_size;
  uint16_t fragment_count;
  Fragment fragment;
};
static_assert(offsetof(MnpTransmitData, fragment) == 32);

struct MnpToken {
  CompletionToken completion;
  union {
    MnpReceiveData* received;
    const MnpTransmitData* to_transmit;
  };
};

struct ManagedNetworkProtocol {
  static constexpr Guid kGuid = MakeGuid("7AB33A91-ACE5-4326-B572-E7EE33D39F16");
  static constexpr Guid kServiceGuid = MakeGuid("F36FF770-A7E1-42CF-9ED2-56F0F271F44C");
  using Self = ManagedNetworkProtocol;

  Status (*GetModeData)(Self* self, MnpConfig* config, SimpleNetworkMode* mode);
  Status (*Configure)(Self* self, const MnpConfig* config);
  void* McastIpToMac;
  void* Groups;
  Status (*Transmit)(Self* self, MnpToken* token);
  Status (*Receive)(Self* self, MnpToken* token);
  // A null token stands for all of them.
  Status (*Cancel)(Self* self, MnpToken* token);
  Status (*Poll)(Self* self);
};

}  // namespace ovi::efi
