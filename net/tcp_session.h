#pragma once

#include "net/address.h"
#include "net/completion.h"
#include "net/service_child.h"
#include "platform/memory.h"
#include "platform/uefi/tcp4.h"

namespace ovi {

// One connection. Each operation waits for its own end, and one that fails or times out closes the session.
class TcpSession {
 public:
  // Drops an earlier connection first.
  Status Connect(efi::Handle device, const NetAddressRecord& station, const Ipv4Address& peer, uint16_t port);

  Status Transmit(ByteSpan data);
  // The count of bytes that arrived; ConnectionFin once the peer has closed.
  Result<size_t> Receive(MutableByteSpan destination);

  // Says goodbye to the peer, where Abort and the destructor only reset the connection.
  Status Close();
  void Abort();

  bool is_open() const { return static_cast<bool>(tcp_); }

 private:
  Status Configure(const NetAddressRecord& station, const Ipv4Address& peer, uint16_t port);
  // `queued` is what the stack answered when it was given the token.
  Status Finish(Status queued, const efi::CompletionToken& token, Duration limit = kNetTimeout);

  Completion completion_;
  ServiceChild<efi::Tcp4Protocol> tcp_;
};

}  // namespace ovi
