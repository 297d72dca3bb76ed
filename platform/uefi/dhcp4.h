#pragma once

#include "platform/uefi/network.h"

namespace ovi::efi {

enum class Dhcp4State : uint32_t { Stopped, Init, Selecting, Requesting, Bound };

struct Dhcp4Config {
  uint32_t discover_tries;
  const uint32_t* discover_timeouts;
  uint32_t request_tries;
  const uint32_t* request_timeouts;
  Ipv4Address client_address;
  void* callback;
  void* callback_context;
  uint32_t option_count;
  const uint8_t* const* options;  // each a code, a length and the data
};
static_assert(sizeof(Dhcp4Config) == 72);

struct Dhcp4Mode {
  Dhcp4State state;
  Dhcp4Config config;
  Ipv4Address client_address;
  uint8_t client_mac[32];
  Ipv4Address server_address;
  Ipv4Address router_address;
  Ipv4Address subnet_mask;
  uint32_t lease_time;
  void* reply;
};
static_assert(offsetof(Dhcp4Mode, router_address) == 120 && sizeof(Dhcp4Mode) == 144);

struct Dhcp4Protocol {
  static constexpr Guid kGuid = MakeGuid("8A219718-4EF5-4761-91C8-C0F04BDA9E56");
  static constexpr Guid kServiceGuid = MakeGuid("9D9A39D8-BD42-4A73-A4D5-8EE94BE11380");

  Status (*GetModeData)(Dhcp4Protocol* self, Dhcp4Mode* mode);
  Status (*Configure)(Dhcp4Protocol* self, const Dhcp4Config* config);
  Status (*Start)(Dhcp4Protocol* self, Event done);
  Status (*RenewRebind)(Dhcp4Protocol* self, Boolean rebind, Event done);
  Status (*Release)(Dhcp4Protocol* self);
  Status (*Stop)(Dhcp4Protocol* self);
};

}  // namespace ovi::efi
