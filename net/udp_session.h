#pragma once

#include "net/address.h"
#include "net/completion.h"
#include "net/service_child.h"
#include "platform/memory.h"
#include "platform/uefi/udp4.h"

namespace ovi {

// Datagrams to and from one peer. Each operation waits for its own end, for ten seconds at most.
class UdpSession {
 public:
  Status Open(efi::Handle device, const NetAddressRecord& station, const Ipv4Address& peer, uint16_t port);

  Status Udp4Transmit(ByteSpan datagram);
  Result<Bytes> UDPReceive();

 private:
  Status Await(efi::Udp4Token& token);

  Completion completion_;
  ServiceChild<efi::Udp4Protocol> udp_;
  efi::Udp4Ends ends_{};
};

}  // namespace ovi
