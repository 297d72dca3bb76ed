#include "net/cable.h"

#include "net/completion.h"
#include "net/service_child.h"
#include "net/trace.h"
#include "platform/uefi/dhcp4.h"

namespace ovi {
namespace {

constexpr Duration kLeaseTimeout = Seconds(11);
constexpr Duration kPollPause = Milliseconds(50);

enum DhcpOption : uint8_t { kSubnetMask = 1, kRouter = 3, kDnsServer = 6, kParameterRequestList = 55 };
constexpr uint8_t kRequestedParameters[] = {kParameterRequestList, 3, kSubnetMask, kRouter, kDnsServer};

std::optional<NetAddressRecord> CurrentLease(efi::Dhcp4Protocol* dhcp) {
  efi::Dhcp4Mode mode{};
  if (Failed(dhcp->GetModeData(dhcp, &mode)) || mode.state != efi::Dhcp4State::Bound) return std::nullopt;
  return NetAddressRecord{mode.client_address, mode.subnet_mask, mode.router_address};
}

Status RunDhcp(efi::Dhcp4Protocol* dhcp, Completion& completion) {
  const uint8_t* const options[] = {kRequestedParameters};
  const efi::Dhcp4Config config{.option_count = std::size(options), .options = options};
  Status status = TraceFailure(dhcp->Configure(dhcp, &config), "Cable_Init DHCP configurature fail -%r!\n");
  if (Succeeded(status)) status = TraceFailure(completion.Create(), "Cable_Init create event fail -%r!\n");
  if (Succeeded(status))
    status = TraceFailure(dhcp->Start(dhcp, completion.Arm().event), "Cable_Init start fail -%r!\n");
  if (Failed(status)) return status;

  // The stack's own timer drives the exchange.
  status = PollUntil([&] { return completion.done(); }, kLeaseTimeout, [] { Stall(kPollPause); });
  // The failure that led here is the one reported; a client that will not stop is stopped again on the next attempt.
  if (Failed(status)) (void)dhcp->Stop(dhcp);
  return TraceFailure(status, "Cable_Init timeout fail -%r!\n");
}

}  // namespace

Result<NetAddressRecord> CableStart(efi::Handle device) {
  if (!device) return TraceFailure(Status::InvalidParameter, "Cable_Init invalid parameters!\n");
  Completion completion;
  ServiceChild<efi::Dhcp4Protocol> dhcp;
  if (Failed(TraceFailure(dhcp.Open(device), "Cable_Init create service child fail -%r!\n"))) return Status::LoadError;

  if (CurrentLease(dhcp.get())) {
    NetTrace("Cable_Init DHCP already complete!\n");
  } else if (const Status status = RunDhcp(dhcp.get(), completion); Failed(status)) {
    return status;
  }
  const std::optional<NetAddressRecord> lease = CurrentLease(dhcp.get());
  if (!lease) return TraceFailure(Status::NoMapping, "Cable_Init start fail -%r!\n");
  NetTrace("Cable_Init start success:\n%a\n%a\n%a\n", AddressText(lease->address), AddressText(lease->subnet_mask),
           AddressText(lease->gateway));
  return *lease;
}

}  // namespace ovi
