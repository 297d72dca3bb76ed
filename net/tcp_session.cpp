#include "net/tcp_session.h"

#include <algorithm>

#include "net/trace.h"

namespace ovi {
namespace {

constexpr uint8_t kTimeToLive = 128;
constexpr efi::Tcp4Options kOptions{.receive_buffer_size = 0xFFFF,
                                    .send_buffer_size = 0xFFFF,
                                    .max_syn_backlog = 5,
                                    .connection_timeout = 15,
                                    .data_retries = 12,
                                    .fin_timeout = 2,
                                    .time_wait_timeout = 1,
                                    .keep_alive_probes = 6,
                                    .keep_alive_time = 7200,
                                    .keep_alive_interval = 30,
                                    .nagle = true};

// The stack gives up by itself before this.
constexpr Duration kConnectTimeout = Seconds(kOptions.connection_timeout + 5);

efi::Tcp4Data OneFragment(const uint8_t* data, size_t size) {
  const auto length = static_cast<uint32_t>(size);
  return {.size = length, .fragment_count = 1, .fragment = {length, const_cast<uint8_t*>(data)}};
}

}  // namespace

Status TcpSession::Configure(const NetAddressRecord& station, const Ipv4Address& peer, uint16_t port) {
  const efi::Tcp4Config config{.time_to_live = kTimeToLive,
                               .access_point = {.station_address = station.address,
                                                .subnet_mask = station.subnet_mask,
                                                .remote_address = peer,
                                                .remote_port = port,
                                                .active = true},
                               .options = &kOptions};
  const Status status = TraceFailure(tcp_->Configure(tcp_.get(), &config), "Configure Instance Fail\n");
  if (Failed(status) || station.gateway == kNoAddress) return status;
  return TraceFailure(tcp_->Routes(tcp_.get(), false, &kNoAddress, &kNoAddress, &station.gateway),
                      "TCP Add Route Fail, Status = %r\n");
}

Status TcpSession::Connect(efi::Handle device, const NetAddressRecord& station, const Ipv4Address& peer,
                           uint16_t port) {
  Abort();
  Status status = TraceFailure(tcp_.Open(device), "Open Tcp4 Protocol Fail\n");
  if (Succeeded(status)) status = TraceFailure(completion_.Create(), "Initialize Instance Data Fail\n");
  if (Succeeded(status)) status = Configure(station, peer, port);
  efi::CompletionToken token = completion_.Arm();
  if (Succeeded(status)) {
    NetTrace("TCP Connect\n");
    status = TraceFailure(tcp_->Connect(tcp_.get(), &token), "Connect to Server Fail\n");
  }
  return TraceFailure(Finish(status, token, kConnectTimeout), "Connect to Flag Fail=%r\n");
}

Status TcpSession::Finish(Status queued, const efi::CompletionToken& token, Duration limit) {
  // A poll that fails leaves the token pending, which the wait's limit bounds.
  const Status status =
      Failed(queued) ? queued : completion_.Await(token, limit, [this] { (void)tcp_->Poll(tcp_.get()); });
  // Not every stack can cancel a single token; a reset takes them all out of its queues.
  if (Failed(status)) Abort();
  return status;
}

Status TcpSession::Transmit(ByteSpan data) {
  if (!tcp_) return Status::NotStarted;
  efi::Tcp4Data packet = OneFragment(data.data(), data.size());
  packet.push = true;
  efi::Tcp4IoToken token{completion_.Arm(), &packet};
  return Finish(tcp_->Transmit(tcp_.get(), &token), token.completion);
}

Result<size_t> TcpSession::Receive(MutableByteSpan destination) {
  if (!tcp_) return Status::NotStarted;
  efi::Tcp4Data packet =
      OneFragment(destination.data(), std::min<size_t>(destination.size(), kOptions.receive_buffer_size));
  efi::Tcp4IoToken token{completion_.Arm(), &packet};
  const Status status = Finish(tcp_->Receive(tcp_.get(), &token), token.completion);
  if (Failed(status)) return status;
  return std::min<size_t>(packet.size, destination.size());
}

Status TcpSession::Close() {
  if (!tcp_) return Status::Success;
  efi::Tcp4CloseToken token{completion_.Arm(), false};
  const Status status =
      Finish(TraceFailure(tcp_->Close(tcp_.get(), &token), "Tobel: close Cmd Tcp4 fail1\n"), token.completion);
  Abort();
  return TraceFailure(status, "Tobel: close Cmd Tcp4 fail2\n");
}

void TcpSession::Abort() {
  // Resetting fails only for an instance that is not configured, which needs no reset.
  if (tcp_) (void)tcp_->Configure(tcp_.get(), nullptr);
  tcp_.Close();
}

}  // namespace ovi
