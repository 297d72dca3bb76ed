#pragma once

#include <string>

#include "net/stall_watch.h"
#include "net/tcp_session.h"

namespace ovi {

// Both 0 outside the reception of a body.
struct DownloadProgress {
  size_t total = 0;
  size_t received = 0;
};

// Fetches files from port 80 of one server.
class HttpContext {
 public:
  HttpContext(const NetAddressRecord& station, const Ipv4Address& server) : station_(station), server_(server) {}

  Status HTTPConnect(efi::Handle device);
  Status Disconnect();

  // The body of a "200" reply. Servers close idle connections, so this connects again when it has to.
  Result<Buffer> Get(std::string_view host, std::string_view path);

  // A timer's notify function may ask while Get runs.
  DownloadProgress progress() const { return progress_; }

 private:
  // Leaves in `received` the reply's head and whatever has come behind it.
  Status ExchangeHeads(std::string_view request, std::string& received);
  Result<Buffer> HttpReceiveFile(std::string_view received);
  // The count of bytes that arrived, while the reply keeps up its pace.
  Result<size_t> Receive(MutableByteSpan destination);

  NetAddressRecord station_;
  Ipv4Address server_;
  efi::Handle device_ = nullptr;
  TcpSession session_;
  StallWatch pace_;
  DownloadProgress progress_;
};

}  // namespace ovi
