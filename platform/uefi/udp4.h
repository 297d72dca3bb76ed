#pragma once

#include "platform/uefi/network.h"

namespace ovi::efi {

struct Udp4Config {
  Boolean accept_broadcast;
  Boolean accept_promiscuous;
  Boolean accept_any_port;
  Boolean allow_duplicate_port;
  uint8_t type_of_service;
  uint8_t time_to_live;
  Boolean do_not_fragment;
  uint32_t receive_timeout;
  uint32_t transmit_timeout;
  Boolean use_default_address;
  Ipv4Address station_address;
  Ipv4Address subnet_mask;
  uint16_t station_port;
  Ipv4Address remote_address;
  uint16_t remote_port;
};
static_assert(offsetof(Udp4Config, station_address) == 17 && sizeof(Udp4Config) == 36);

struct Udp4Ends {
  Ipv4Address source_address;
  uint16_t source_port;
  Ipv4Address destination_address;
  uint16_t destination_port;
};

struct Udp4TransmitData {
  const Udp4Ends* ends;
  const Ipv4Address* gateway;
  uint32_t size;
  uint32_t fragment_count;
  Fragment fragment;
};
static_assert(sizeof(Udp4TransmitData) == 40);

// The stack's own, until `recycle` is signalled. Further fragments follow the first.
struct Udp4ReceiveData {
  Time time_stamp;
  Event recycle;
  Udp4Ends ends;
  uint32_t size;
  uint32_t fragment_count;
  Fragment first_fragment;
};
static_assert(offsetof(Udp4ReceiveData, first_fragment) == 48);

struct Udp4Token {
  CompletionToken completion;
  union {
    Udp4ReceiveData* received;
    const Udp4TransmitData* to_transmit;
  };
};

struct Udp4Protocol {
  static constexpr Guid kGuid = MakeGuid("3AD9DF29-4501-478D-B1F8-7F7FE70E50F3");
  static constexpr Guid kServiceGuid = MakeGuid("83F01464-99BD-45E5-B383-AF6305D8E9E6");
  using Self = Udp4Protocol;

  Status (*GetModeData)(Self* self, Udp4Config* config, void* ip_mode, void* mnp_config, void* snp_mode);
  Status (*Configure)(Self* self, const Udp4Config* config);
  Status (*Groups)(Self* self, Boolean join, const Ipv4Address* group);
  Status (*Routes)(Self* self, Boolean remove, const Ipv4Address* subnet, const Ipv4Address* mask,
                   const Ipv4Address* gateway);
  Status (*Transmit)(Self* self, Udp4Token* token);
  Status (*Receive)(Self* self, Udp4Token* token);
  Status (*Cancel)(Self* self, Udp4Token* token);
  Status (*Poll)(Self* self);
};

}  // namespace ovi::efi
