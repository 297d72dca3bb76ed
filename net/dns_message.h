// The one question that the client asks, and its answer (RFC 1035).
#pragma once

#include "net/address.h"
#include "platform/memory.h"

namespace ovi {

// Asks for the host's IPv4 address; nothing for a name that a query cannot hold.
std::optional<Bytes> DnsBuildQuery(uint16_t identifier, std::string_view host);

struct DnsAnswer {
  std::optional<Ipv4Address> address;
  std::string_view complaint;  // why there is none, as a line for the debug output
};

// The first address in a response to exactly this query.
DnsAnswer DnsCheckAnswer(ByteSpan query, ByteSpan response);

}  // namespace ovi
