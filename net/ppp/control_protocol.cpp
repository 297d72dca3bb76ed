#include "net/ppp/control_protocol.h"

namespace ovi {

void ControlProtocol::Open() {
  state_ = State::RequestSent;
  requests_left_ = kPppMaxRequests;
  SendRequest();
}

void ControlProtocol::SendRequest() {
  if (requests_left_-- == 0) {
    state_ = State::Stopped;
    return;
  }
  // A resent request keeps its identifier, so that a slow peer's answer still counts.
  if (!awaited_identifier_) awaited_identifier_ = output_.NewIdentifier();
  ticks_since_request_ = 0;
  output_.Send(protocol_, ControlCode::ConfigureRequest, *awaited_identifier_, OwnOptions());
}

// Our own options are open again; the peer's stay acknowledged unless the link had come up already.
void ControlProtocol::Renegotiate() {
  if (state_ == State::Opened) requests_left_ = kPppMaxRequests;
  if (state_ != State::AckSent) state_ = State::RequestSent;
  SendRequest();
}

void ControlProtocol::Tick() {
  if (state_ < State::RequestSent || state_ == State::Opened) return;
  if (++ticks_since_request_ > kPppRestartTicks) Renegotiate();
}

void ControlProtocol::Receive(const PppPacket& packet) {
  if (state_ < State::RequestSent) return;
  const auto code = static_cast<ControlCode>(packet.code);
  const std::optional<PppOptions> options = ParsePppOptions(packet.data);
  switch (code) {
    case ControlCode::ConfigureRequest:
      if (options) ReceiveRequest(packet, *options);
      return;
    case ControlCode::ConfigureAck:
    case ControlCode::ConfigureNak:
    case ControlCode::ConfigureReject:
      if (!options || packet.identifier != awaited_identifier_) return;
      awaited_identifier_.reset();
      return code == ControlCode::ConfigureAck ? ReceiveAck() : ReceiveRefusal(code, *options);
    case ControlCode::TerminateRequest:
      return ReceiveTerminateRequest(packet);
    case ControlCode::TerminateAck:
      if (state_ == State::Opened || state_ == State::AckReceived) Renegotiate();
      return;
    case ControlCode::CodeReject:
      return Terminate();
    default:
      if (!ReceiveOther(packet)) output_.Send(protocol_, ControlCode::CodeReject, packet.identifier, packet.whole);
  }
}

void ControlProtocol::ReceiveRequest(const PppPacket& packet, const PppOptions& options) {
  if (state_ == State::Opened) Renegotiate();
  const Objections objections = CheckRequest(options);
  if (objections.nak.size() == 0 && objections.reject.size() == 0) {
    output_.Send(protocol_, ControlCode::ConfigureAck, packet.identifier, packet.data);
    state_ = state_ == State::AckReceived ? State::Opened : State::AckSent;
    return;
  }
  if (objections.nak.size() != 0) {
    output_.Send(protocol_, ControlCode::ConfigureNak, packet.identifier, objections.nak.bytes());
  } else {
    output_.Send(protocol_, ControlCode::ConfigureReject, packet.identifier, objections.reject.bytes());
  }
  if (state_ == State::AckSent) state_ = State::RequestSent;
}

void ControlProtocol::ReceiveAck() { state_ = state_ == State::AckSent ? State::Opened : State::AckReceived; }

void ControlProtocol::ReceiveRefusal(ControlCode code, const PppOptions& options) {
  for (const PppOption& option : options) {
    if (code == ControlCode::ConfigureNak) {
      AdoptNak(option);
    } else if (!DropRejected(option)) {
      return Terminate();
    }
  }
  Renegotiate();
}

void ControlProtocol::ReceiveTerminateRequest(const PppPacket& packet) {
  output_.Send(protocol_, ControlCode::TerminateAck, packet.identifier, packet.data);
  state_ = State::Stopped;
}

// The PADT that follows ends the session anyway, so the peer's Terminate-Ack is not waited for.
void ControlProtocol::Terminate() {
  if (state_ == State::Opened) output_.Send(protocol_, ControlCode::TerminateRequest, output_.NewIdentifier());
  state_ = State::Stopped;
}

}  // namespace ovi
