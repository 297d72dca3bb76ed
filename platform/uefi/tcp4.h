#pragma once

#include "platform/uefi/network.h"

namespace ovi::efi {

struct Tcp4AccessPoint {
  Boolean use_default_address;
  Ipv4Address station_address;
  Ipv4Address subnet_mask;
  uint16_t station_port;
  Ipv4Address remote_address;
  uint16_t remote_port;
  Boolean active;
};

// Times are in seconds.
struct Tcp4Options {
  uint32_t receive_buffer_size;
  uint32_t send_buffer_size;
  uint32_t max_syn_backlog;
  uint32_t connection_timeout;
  uint32_t data_retries;
  uint32_t fin_timeout;
  uint32_t time_wait_timeout;
  uint32_t keep_alive_probes;
  uint32_t keep_alive_time;
  uint32_t keep_alive_interval;
  Boolean nagle;
  Boolean time_stamp;
  Boolean window_scaling;
  Boolean selective_ack;
  Boolean path_mtu_discovery;
};

struct Tcp4Config {
  uint8_t type_of_service;
  uint8_t time_to_live;
  Tcp4AccessPoint access_point;
  const Tcp4Options* options;
};
static_assert(offsetof(Tcp4Config, options) == 24 && sizeof(Tcp4Options) == 48);

struct Tcp4Data {
  Boolean push;  // on a receive, whether the data is urgent
  Boolean urgent;
  uint32_t size;
  uint32_t fragment_count;
  Fragment fragment;
};
static_assert(offsetof(Tcp4Data, fragment) == 16);

struct Tcp4IoToken {
  CompletionToken completion;
  Tcp4Data* data;
};

struct Tcp4CloseToken {
  CompletionToken completion;
  Boolean abort;
};

struct Tcp4Protocol {
  static constexpr Guid kGuid = MakeGuid("65530BC7-A359-410F-B010-5AADC7EC2B62");
  static constexpr Guid kServiceGuid = MakeGuid("00720665-67EB-4A99-BAF7-D3C33A1C7CC9");
  using Self = Tcp4Protocol;

  void* GetModeData;
  // A null configuration resets the connection and completes every token that waits.
  Status (*Configure)(Self* self, const Tcp4Config* config);
  Status (*Routes)(Self* self, Boolean remove, const Ipv4Address* subnet, const Ipv4Address* mask,
                   const Ipv4Address* gateway);
  Status (*Connect)(Self* self, CompletionToken* token);
  void* Accept;
  Status (*Transmit)(Self* self, Tcp4IoToken* token);
  Status (*Receive)(Self* self, Tcp4IoToken* token);
  Status (*Close)(Self* self, Tcp4CloseToken* token);
  Status (*Cancel)(Self* self, CompletionToken* token);
  Status (*Poll)(Self* self);
};

}  // namespace ovi::efi
