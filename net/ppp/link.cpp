#include "net/ppp/link.h"

namespace ovi {

using State = ControlProtocol::State;

PppLink::PppLink(const PppoeAccountRecord& account, uint32_t seed, PppOutput::Sink sink)
    : account_(account), output_(std::move(sink)), lcp_(output_, seed), ipcp_(output_) {
  lcp_.Open();
}

void PppLink::PppDispatch(ByteSpan frame) {
  ByteReader in(frame);
  const auto protocol = static_cast<PppProtocol>(in.U16BigEndian());
  // IP, also under its one-byte number, is for the board's driver.
  if (failed_ || in.Failed() || protocol == PppProtocol::Ip || frame[0] == static_cast<uint8_t>(PppProtocol::Ip))
    return;

  const std::optional<PppPacket> packet = PppPacket::Parse(in.Rest());
  switch (protocol) {
    case PppProtocol::Lcp:
      if (packet) lcp_.Receive(*packet);
      break;
    case PppProtocol::Pap:
    case PppProtocol::Chap:
      if (packet && authentication_ && authentication_->protocol() == protocol) authentication_->Receive(*packet);
      break;
    case PppProtocol::Ipcp:
      if (packet && phase_ >= Phase::Ipcp) ipcp_.Receive(*packet);
      break;
    default:
      lcp_.SendProtocolReject(frame);
  }
  Advance();
}

void PppLink::Tick() {
  if (failed_) return;
  lcp_.Tick();
  if (authentication_) authentication_->Tick();
  if (phase_ >= Phase::Ipcp) ipcp_.Tick();
  Advance();
}

void PppLink::Advance() {
  using Outcome = Authentication::Outcome;
  const auto outcome = [this] { return authentication_ ? authentication_->outcome() : Outcome::Accepted; };
  failed_ = lcp_.state() == State::Stopped || outcome() == Outcome::Refused || ipcp_.state() == State::Stopped;
  if (failed_) return;

  // A peer that negotiates the link anew starts everything above it anew.
  if (lcp_.state() != State::Opened) {
    phase_ = Phase::Lcp;
    authentication_.reset();
    return;
  }
  if (phase_ == Phase::Lcp) {
    phase_ = Phase::Authentication;
    if (lcp_.authentication()) authentication_.emplace(*lcp_.authentication(), account_, output_);
  }
  if (phase_ == Phase::Authentication && outcome() == Outcome::Accepted) {
    phase_ = Phase::Ipcp;
    ipcp_.Open();
  }
  if (phase_ >= Phase::Ipcp) phase_ = ipcp_.state() == State::Opened ? Phase::Up : Phase::Ipcp;
}

}  // namespace ovi
