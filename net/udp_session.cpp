#include "net/udp_session.h"

#include "base/bytes.h"
#include "net/trace.h"
#include "platform/firmware.h"

namespace ovi {
namespace {

constexpr uint8_t kTimeToLive = 64;

}  // namespace

Status UdpSession::Open(efi::Handle device, const NetAddressRecord& station, const Ipv4Address& peer, uint16_t port) {
  efi::Udp4Config config{.accept_broadcast = true,
                         .allow_duplicate_port = true,
                         .time_to_live = kTimeToLive,
                         .station_address = station.address,
                         .subnet_mask = station.subnet_mask,
                         .remote_address = peer,
                         .remote_port = port};
  Status status = TraceFailure(udp_.Open(device), "Open Udp4 Protocol Fail\n");
  if (Succeeded(status)) status = TraceFailure(completion_.Create(), "Initialize UDP4 Instance Data Fail\n");
  if (Succeeded(status)) status = TraceFailure(udp_->Configure(udp_.get(), &config), "Configure UDP4 Instance Fail\n");
  if (Succeeded(status) && station.gateway != kNoAddress) {
    status = udp_->Routes(udp_.get(), false, &kNoAddress, &kNoAddress, &station.gateway);
    TraceIfFailed(status, "Udp Add Route Fail, Status = %r\n");
  }
  // The stack has chosen the station's port.
  if (Succeeded(status)) status = udp_->GetModeData(udp_.get(), &config, nullptr, nullptr, nullptr);
  ends_ = {station.address, config.station_port, peer, port};
  if (Failed(status)) udp_.Close();
  return status;
}

// The token lives on the caller's stack, so it must have left the stack's queue whatever happens.
Status UdpSession::Await(efi::Udp4Token& token) {
  // A poll that fails leaves the token pending, which the wait's limit bounds.
  const Status status = completion_.Await(token.completion, kNetTimeout, [this] { (void)udp_->Poll(udp_.get()); });
  if (!completion_.done() && Failed(udp_->Cancel(udp_.get(), &token))) udp_.Close();
  return status;
}

Status UdpSession::Udp4Transmit(ByteSpan datagram) {
  if (!udp_) return Status::NotStarted;
  const auto size = static_cast<uint32_t>(datagram.size());
  const efi::Udp4TransmitData data{&ends_, nullptr, size, 1, {size, const_cast<uint8_t*>(datagram.data())}};
  efi::Udp4Token token{.completion = completion_.Arm(), .to_transmit = &data};
  const Status status = udp_->Transmit(udp_.get(), &token);
  return Failed(status) ? status : Await(token);
}

Result<Bytes> UdpSession::UDPReceive() {
  if (!udp_) return Status::NotStarted;
  efi::Udp4Token token{.completion = completion_.Arm(), .received = nullptr};
  Status status = TraceFailure(udp_->Receive(udp_.get(), &token), "DNSReceive failed: %r\n");
  if (Succeeded(status)) status = Await(token);
  if (Failed(status)) return status;

  ByteWriter datagram;
  for (const efi::Fragment& fragment : std::span(&token.received->first_fragment, token.received->fragment_count)) {
    datagram.Append({static_cast<const uint8_t*>(fragment.data), fragment.size});
  }
  // Signalling a valid event cannot fail.
  (void)BootServices().SignalEvent(token.received->recycle);
  return datagram.Finish();
}

}  // namespace ovi
