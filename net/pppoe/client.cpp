#include "net/pppoe/client.h"

#include <algorithm>

namespace ovi {
namespace {

constexpr int kMaxResends = 5;

}  // namespace

PppoeClient::PppoeClient(const MacAddress& own_address, PppoeAccountRecord account, std::string_view service,
                         uint32_t seed, Sink sink)
    : own_address_(own_address),
      account_(std::move(account)),
      own_service_(ToVector(BytesOfElements(service))),
      seed_(seed),
      sink_(std::move(sink)) {}

void PppoeClient::Send(PppoeCode code, ByteSpan payload) {
  sink_(PppoeFrame{concentrator_, own_address_, code, session_id_, payload}.Build());
}

void PppoeClient::StartDiscovery() {
  PPPOETerminate();
  link_.reset();
  concentrator_ = kBroadcastAddress;
  cookie_.reset();
  session_id_ = 0;
  service_ = own_service_;
  EnterStep(State::PadiSent);
}

// One Host-Uniq value serves all the resends of a step, so that a slow concentrator's answer still counts.
void PppoeClient::EnterStep(State state) {
  state_ = state;
  ++host_uniq_;
  resends_ = 0;
  SendDiscoveryRequest();
}

void PppoeClient::SendDiscoveryRequest() {
  ByteWriter tags;
  PppoeAddTag(tags, PppoeTag::ServiceName, service_);
  PppoeAddTag(tags, PppoeTag::HostUniq, BytesOf(host_uniq_));
  if (cookie_) PppoeAddTag(tags, PppoeTag::Cookie, *cookie_);
  Send(state_ == State::PadiSent ? PppoeCode::Padi : PppoeCode::Padr, tags.bytes());
}

void PppoeClient::StartLink() {
  link_.emplace(account_, seed_, [this](PppProtocol protocol, ByteSpan packet) {
    Send(PppoeCode::Session,
         JoinSecretly({ByteWriter().U16BigEndian(static_cast<uint16_t>(protocol)).bytes(), packet}));
  });
}

void PppoeClient::PPPOETerminate() {
  if (state_ == State::Session) Send(PppoeCode::Padt, {});
  state_ = State::Idle;
}

void PppoeClient::PppoeTimerTick() {
  if (state_ == State::Session && link_) link_->Tick();
  if (state_ != State::PadiSent && state_ != State::PadrSent) return;
  if (resends_++ < kMaxResends) {
    SendDiscoveryRequest();
  } else if (state_ == State::PadiSent && !service_.empty()) {
    // A concentrator offers only the services that it was set up for, which an ISP's need not include.
    service_.clear();
    EnterStep(State::PadiSent);
  } else {
    PPPOETerminate();
  }
}

void PppoeClient::Receive(const PppoeFrame& frame) {
  if (frame.destination != own_address_ || (state_ != State::PadiSent && frame.source != concentrator_)) return;
  if (state_ == State::Session) {
    if (frame.session_id != session_id_) return;
    if (frame.code == PppoeCode::Padt) state_ = State::PadtReceived;
    if (frame.code == PppoeCode::Session && link_) link_->PppDispatch(frame.payload);
    return;
  }
  const std::optional<PppoeTags> tags = PppoeTags::Parse(frame.payload);
  if (!tags || tags->has_error || !tags->host_uniq || !SameBytes(*tags->host_uniq, BytesOf(host_uniq_))) return;
  if (state_ == State::PadiSent && frame.code == PppoeCode::Pado) PppoeReceivePado(frame, *tags);
  if (state_ == State::PadrSent && frame.code == PppoeCode::Pads) PppoeReceivePads(frame, *tags);
}

bool PppoeClient::IsWanted(ByteSpan service) const { return service_.empty() || SameBytes(service, service_); }

void PppoeClient::PppoeReceivePado(const PppoeFrame& frame, const PppoeTags& tags) {
  const bool offers_service = std::any_of(tags.service_names.begin(), tags.service_names.end(),
                                          [this](ByteSpan service) { return IsWanted(service); });
  if (frame.session_id != 0 || !tags.concentrator_name || !offers_service) return;
  concentrator_ = frame.source;
  if (tags.cookie) cookie_ = ToVector(*tags.cookie);
  EnterStep(State::PadrSent);
}

void PppoeClient::PppoeReceivePads(const PppoeFrame& frame, const PppoeTags& tags) {
  if (frame.session_id == 0 || tags.service_names.empty()) return;
  session_id_ = frame.session_id;
  state_ = State::Session;
  if (!IsWanted(tags.service_names.back())) PPPOETerminate();
}

efi::TarvPppoeData PppoeClient::SessionData() const {
  return {.active = true,
          .own_address = own_address_,
          .concentrator = concentrator_,
          .ether_type = efi::EtherType::PppoeSession,
          .version_and_type = efi::kPppoeVersionAndType,
          .wire_session_id = __builtin_bswap16(session_id_),
          .protocol = PppProtocol::Ip};
}

}  // namespace ovi
