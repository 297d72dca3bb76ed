#include "net/dns_client.h"

#include "net/dns_message.h"
#include "net/time_seed.h"
#include "net/trace.h"

namespace ovi {
namespace {

constexpr uint16_t kDnsPort = 53;

}  // namespace

Status DnsContext::DNSConnect(efi::Handle device) {
  return device ? session_.Open(device, station_, server_, kDnsPort) : Status::Aborted;
}

Result<Ipv4Address> DnsContext::GetIPbyName(std::string_view host) {
  const std::optional<Bytes> query = DnsBuildQuery(static_cast<uint16_t>(NetGetTimeSeed()), host);
  if (!query) return Status::InvalidParameter;
  if (const Status status = session_.Udp4Transmit(*query); Failed(status)) {
    return TraceFailure(status, "DNSTransmit Fail\n");
  }
  const Result<Bytes> response = session_.UDPReceive();
  if (!response) return TraceFailure(response.status(), "DNS Receive Fail: %r\n");

  const DnsAnswer answer = DnsCheckAnswer(*query, *response);
  if (!answer.address) return TraceFailure(Status::NotFound, answer.complaint);
  NetTrace("RemoteIP = %a\n", AddressText(*answer.address));
  return *answer.address;
}

}  // namespace ovi
