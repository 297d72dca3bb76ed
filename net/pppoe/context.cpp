#include "net/pppoe/context.h"

#include "net/time_seed.h"
#include "net/trace.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/settings.h"

namespace ovi {
namespace {

constexpr Duration kTickPeriod = Milliseconds(500);

// Every phase gives up by itself when the peer is silent; these end a peer that talks for ever and agrees to nothing.
constexpr Duration kDiscoveryLimit = Seconds(10);
constexpr Duration kSessionLimit = Seconds(30);

// No type filter: the PADT that ends a session has the discovery frames' type.
constexpr efi::MnpConfig kNetworkConfig{.unicast = true, .broadcast = true, .flush_on_reset = true};

// Installed once and kept, since the board's driver may hold on to it.
efi::TarvPppoeData session_data;

Status PublishPppoeData(const efi::TarvPppoeData& data) {
  session_data = data;
  return LocateProtocol<efi::TarvPppoeData>() == &session_data ? Status::Success : InstallProtocol(session_data);
}

}  // namespace

Status PppoeContext::PPPOEInit(efi::Handle device, PppoeAccountRecord account) {
  if (!device) return Status::Aborted;
  const auto mode = std::make_unique<efi::SimpleNetworkMode>();
  Status status = network_.Open(device);
  if (Succeeded(status)) status = ip_.Open(device);
  if (Succeeded(status)) status = network_->Configure(network_.get(), &kNetworkConfig);
  if (Succeeded(status)) status = network_->GetModeData(network_.get(), nullptr, mode.get());
  if (Succeeded(status)) {
    client_.emplace(mode->current_address.ethernet, std::move(account), settings::kPppoeServiceName, NetGetTimeSeed(),
                    [this](SecretBytes frame) { SendFrame(std::move(frame)); });
    status = frame_arrived_.Create([this] { ReceiveFrame(); });
  }
  if (Succeeded(status)) status = timer_.StartPeriodicTimer(kTickPeriod, [this] { client_->PppoeTimerTick(); });
  if (Succeeded(status)) status = ArmReceive();
  if (Failed(status)) Stop();
  return TraceFailure(status, "PPPoE init: %r\n");
}

Status PppoeContext::ArmReceive() {
  receive_token_ = {.completion = {frame_arrived_.handle(), Status::NotReady}, .received = nullptr};
  return network_->Receive(network_.get(), &receive_token_);
}

void PppoeContext::ReceiveFrame() {
  const efi::MnpReceiveData* received = receive_token_.received;
  if (Failed(receive_token_.completion.status) || !received) return;
  const auto frame =
      PppoeFrame::Parse({received->header, received->header_size}, {received->data, received->data_size});
  if (frame) client_->Receive(*frame);
  // Signalling a valid event cannot fail.
  (void)BootServices().SignalEvent(received->recycle);
  // A receive that cannot be armed leaves the session without answers, and the waits below time out.
  (void)ArmReceive();
}

// A frame that cannot be sent is a frame lost on the line, which the resends make up for.
void PppoeContext::SendFrame(SecretBytes frame) {
  transmissions_.remove_if([](const Transmission& earlier) { return earlier.completion.done(); });
  Transmission& transmission = transmissions_.emplace_back();
  transmission.frame = std::move(frame);
  const auto size = static_cast<uint32_t>(transmission.frame.size());
  transmission.data = {.data_size = static_cast<uint32_t>(size - efi::kEthernetHeaderSize),
                       .header_size = efi::kEthernetHeaderSize,
                       .fragment_count = 1,
                       .fragment = {size, transmission.frame.data()}};
  Status status = transmission.completion.Create();
  transmission.token = {.completion = transmission.completion.Arm(), .to_transmit = &transmission.data};
  if (Succeeded(status)) status = network_->Transmit(network_.get(), &transmission.token);
  if (Failed(TraceFailure(status, "PPPoE transmit: %r\n"))) transmissions_.pop_back();
}

Status PppoeContext::PollWhile(const std::function<bool()>& busy, Duration limit) {
  // A poll that fails leaves the state as it is, which the wait's limit bounds.
  return PollUntil([&] { return !busy(); }, limit, [this] { (void)network_->Poll(network_.get()); });
}

Status PppoeContext::Discovery() {
  using enum PppoeClient::State;
  if (!client_) return Status::NotStarted;
  {
    const RaisedTpl undisturbed(efi::Tpl::Callback);
    client_->StartDiscovery();
  }
  // The state after the wait is what tells, whether or not the limit was reached.
  (void)PollWhile([this] { return client_->state() == PadiSent || client_->state() == PadrSent; }, kDiscoveryLimit);
  if (client_->state() == Session) NetTrace("PPPoE service: \"%a\"\n", client_->service());
  return TraceFailure(client_->state() == Session ? Status::Success : Status::Unsupported, "PPPoE discovery: %r\n");
}

Result<PppoeAddresses> PppoeContext::Session() {
  const auto in_session = [this] { return client_ && client_->state() == PppoeClient::State::Session; };
  if (!in_session()) return Status::NotReady;
  {
    const RaisedTpl undisturbed(efi::Tpl::Callback);
    client_->StartLink();
  }
  const PppLink& link = *client_->link();
  const auto alive = [&] { return in_session() && !link.failed(); };
  // As in Discovery: the state after the wait is what tells.
  (void)PollWhile([&] { return alive() && link.phase() != PppLink::Phase::Up; }, kSessionLimit);

  const RaisedTpl undisturbed(efi::Tpl::Callback);
  if (!alive() || link.phase() != PppLink::Phase::Up || link.ipcp().own_address() == kNoAddress) {
    NetTrace("PPP failed in phase %d\n", link.phase());
    return link.phase() == PppLink::Phase::Authentication ? Status::InvalidParameter : Status::Unsupported;
  }
  published_ = true;
  if (const Status status = PublishPppoeData(client_->SessionData()); Failed(status)) return status;
  NetTrace("PPP up: %a, DNS %a\n", AddressText(link.ipcp().own_address()), AddressText(link.ipcp().dns_server()));
  return PppoeAddresses{link.ipcp().own_address(), link.ipcp().dns_server()};
}

void PppoeContext::Stop() {
  const RaisedTpl undisturbed(efi::Tpl::Callback);
  if (std::exchange(published_, false)) session_data.active = false;
  timer_.Close();
  if (client_) client_->PPPOETerminate();
  // Nothing is waiting any more; whatever the network still holds goes with the close below.
  if (network_) (void)network_->Cancel(network_.get(), nullptr);
  frame_arrived_.Close();
  ip_.Close();
  network_.Close();
  transmissions_.clear();
  client_.reset();
}

}  // namespace ovi
