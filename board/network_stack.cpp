#include "board/network_stack.h"

#include "platform/board/setup_variables.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/simple_network.h"

namespace ovi::board {
namespace {

// The board stores no address for its adapters: whoever uses one configures it.
efi::Ip4ConfigProtocol no_stored_address = {
    .Start = [](efi::Ip4ConfigProtocol*, efi::Event, efi::Event) { return Status::Unsupported; },
    .Stop = [](efi::Ip4ConfigProtocol*) { return Status::NotStarted; },
    .GetData = [](efi::Ip4ConfigProtocol*, size_t*, void*) { return Status::NotStarted; },
};

Event arrivals;

void OfferIp4Config() {
  // An adapter that has the protocol already keeps the one it has.
  while (efi::Handle device = arrivals.NextArrival()) (void)InstallProtocol(device, no_stored_address);
}

// No driver can bind to an adapter that is held like this, whoever asks for it to be connected later on.
void WithholdAdapters() {
  while (efi::Handle adapter = arrivals.NextArrival()) {
    void* interface = nullptr;
    // An adapter that another driver holds already is withheld by that driver instead.
    (void)BootServices().OpenProtocol(adapter, &efi::SimpleNetworkProtocol::kGuid, &interface, ImageHandle(), nullptr,
                                      efi::kOpenExclusive);
  }
}

}  // namespace

Status InstallNetworkStack() {
  const auto settings = ReadVariableAs<efi::NetworkStackSettings>(efi::kNetworkStack);
  if (settings && settings->enabled) return arrivals.WatchProtocol(efi::Ip4Protocol::kServiceGuid, OfferIp4Config);
  return arrivals.WatchProtocol(efi::SimpleNetworkProtocol::kGuid, WithholdAdapters);
}

}  // namespace ovi::board
