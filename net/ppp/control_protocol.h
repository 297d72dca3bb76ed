#pragma once

#include "net/ppp/packet.h"

namespace ovi {

enum class ControlCode : uint8_t {
  ConfigureRequest = 1,
  ConfigureAck,
  ConfigureNak,
  ConfigureReject,
  TerminateRequest,
  TerminateAck,
  CodeReject,
  ProtocolReject,
  EchoRequest,
  EchoReply,
  DiscardRequest,
};

// The option negotiation that LCP and IPCP share (RFC 1661, section 4), for a client that opens once.
class ControlProtocol {
 public:
  enum class State { Initial, Stopped, RequestSent, AckReceived, AckSent, Opened };

  State state() const { return state_; }

  // Starts over with a request of our own.
  void Open();
  void Receive(const PppPacket& packet);
  void Tick();

 protected:
  // What is wrong with the peer's request; both empty when it is acceptable.
  struct Objections {
    ByteWriter nak;
    ByteWriter reject;
  };

  ControlProtocol(PppProtocol protocol, PppOutput& output) : output_(output), protocol_(protocol) {}
  ~ControlProtocol() = default;

  virtual Bytes OwnOptions() const = 0;
  virtual Objections CheckRequest(const PppOptions& options) = 0;
  virtual void AdoptNak(const PppOption& option) = 0;
  // False when the protocol cannot do without the option.
  virtual bool DropRejected(const PppOption& option) = 0;
  // For the codes behind CodeReject. False has the packet rejected.
  virtual bool ReceiveOther(const PppPacket&) { return false; }

  PppOutput& output_;

 private:
  void SendRequest();
  void Renegotiate();
  void ReceiveRequest(const PppPacket& packet, const PppOptions& options);
  void ReceiveAck();
  void ReceiveRefusal(ControlCode code, const PppOptions& options);
  void ReceiveTerminateRequest(const PppPacket& packet);
  void Terminate();

  PppProtocol protocol_;
  State state_ = State::Initial;
  std::optional<uint8_t> awaited_identifier_;
  int requests_left_ = 0;
  int ticks_since_request_ = 0;
};

}  // namespace ovi
