#pragma once

#include "net/ppp/link.h"
#include "net/pppoe/frame.h"

namespace ovi {

// The PPPoE discovery and the session's PPP link as a state machine: frames and ticks in, frames out.
class PppoeClient {
 public:
  enum class State { Idle, PadiSent, PadrSent, Session, PadtReceived };
  using Sink = std::function<void(SecretBytes frame)>;

  PppoeClient(const MacAddress& own_address, PppoeAccountRecord account, std::string_view service, uint32_t seed,
              Sink sink);

  void StartDiscovery();
  // Only in the Session state.
  void StartLink();
  // Tells the concentrator when there is a session to end.
  void PPPOETerminate();

  void Receive(const PppoeFrame& frame);
  // Due every half second.
  void PppoeTimerTick();

  State state() const { return state_; }
  // Empty for any.
  std::string_view service() const { return {reinterpret_cast<const char*>(service_.data()), service_.size()}; }
  // Null before StartLink.
  const PppLink* link() const { return link_ ? &*link_ : nullptr; }
  efi::TarvPppoeData SessionData() const;

 private:
  void Send(PppoeCode code, ByteSpan payload);
  void EnterStep(State state);
  void SendDiscoveryRequest();
  bool IsWanted(ByteSpan service) const;
  void PppoeReceivePado(const PppoeFrame& frame, const PppoeTags& tags);
  void PppoeReceivePads(const PppoeFrame& frame, const PppoeTags& tags);

  MacAddress own_address_;
  PppoeAccountRecord account_;
  // The service asked for first. When no concentrator offers it, `service_` is emptied, which asks for any.
  Bytes own_service_;
  Bytes service_;
  uint32_t seed_;
  Sink sink_;

  State state_ = State::Idle;
  uint32_t host_uniq_ = 0;
  int resends_ = 0;
  MacAddress concentrator_ = kBroadcastAddress;
  std::optional<Bytes> cookie_;
  uint16_t session_id_ = 0;
  std::optional<PppLink> link_;
};

}  // namespace ovi
