#pragma once

#include "net/udp_session.h"

namespace ovi {

// Resolves host names at one server, with one query each.
class DnsContext {
 public:
  DnsContext(const NetAddressRecord& station, const Ipv4Address& server) : station_(station), server_(server) {}

  Status DNSConnect(efi::Handle device);

  // Timeout when the server stays silent, NotFound when its answer holds no address.
  Result<Ipv4Address> GetIPbyName(std::string_view host);

 private:
  NetAddressRecord station_;
  Ipv4Address server_;
  UdpSession session_;
};

}  // namespace ovi
