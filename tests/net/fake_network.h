// A network device for the bed, whose DHCP, DNS and HTTP peers the test plays.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/address.h"
#include "platform/event.h"
#include "platform/memory.h"

namespace ovi::bed {

inline constexpr NetAddressRecord kFakeLease{{10, 0, 2, 15}, {255, 255, 255, 0}, {10, 0, 2, 2}};
inline constexpr Ipv4Address kFakeServer = {10, 0, 2, 80};

struct HttpReply {
  std::vector<std::string> segments;  // as they arrive; none for a server that stays silent
  bool closes = false;
  Duration pause;  // after each segment
};
HttpReply FileReply(const std::string& body, bool closes = false);

// A response to `query` that names kFakeServer.
Bytes DnsReply(ByteSpan query);

// A ZIP archive with one deflated member.
std::string ZipOf(const std::string& name, ByteSpan contents);

struct FakeNetwork {
  // Stays attached for the rest of the test.
  static FakeNetwork& Attach();

  efi::Handle device = nullptr;

  bool has_dhcp_server = true;
  // Nothing for silence.
  std::function<std::optional<Bytes>(const Ipv4Address& server, ByteSpan query)> dns = [](auto&, ByteSpan query) {
    return DnsReply(query);
  };
  // By path; any other is a 404.
  std::map<std::string, HttpReply> http;

  std::vector<std::string> requests;
  size_t connections = 0;
  size_t children = 0;  // alive now
  size_t unrecycled_datagrams = 0;
};

}  // namespace ovi::bed
