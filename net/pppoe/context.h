#pragma once

#include <list>

#include "net/completion.h"
#include "net/pppoe/client.h"
#include "net/service_child.h"
#include "platform/uefi/managed_network.h"

namespace ovi {

struct PppoeAddresses {
  Ipv4Address own_address;
  Ipv4Address dns_server;  // kNoAddress when the peer names none
};

// A PPPoE client on a network device. Notify functions feed it, so it goes on answering the peer between calls.
class PppoeContext {
 public:
  PppoeContext() = default;
  ~PppoeContext() { Stop(); }

  Status PPPOEInit(efi::Handle device, PppoeAccountRecord account);
  // Unsupported when no concentrator gives a session.
  Status Discovery();
  // InvalidParameter when the account is refused, Unsupported when the link does not come up otherwise.
  Result<PppoeAddresses> Session();
  // Ends the session, lets go of the device and wipes the account.
  void Stop();

 private:
  struct Transmission {
    SecretBytes frame;
    efi::MnpTransmitData data;
    efi::MnpToken token;
    Completion completion;
  };

  Status ArmReceive();
  void ReceiveFrame();
  void SendFrame(SecretBytes frame);
  Status PollWhile(const std::function<bool()>& busy, Duration limit);

  ServiceChild<efi::ManagedNetworkProtocol> network_;
  ServiceChild<efi::Ip4Protocol> ip_;
  std::optional<PppoeClient> client_;
  std::list<Transmission> transmissions_;
  efi::MnpToken receive_token_{};
  Event frame_arrived_;
  Event timer_;
  bool published_ = false;
};

}  // namespace ovi
