#pragma once

#include <vector>

#include "net/address.h"

namespace ovi {

// The network devices that offer DHCP.
std::vector<efi::Handle> CableDeviceHandle();

// Asks the device's network for an address by DHCP, for about eleven seconds. The lease is neither renewed nor
// released.
Result<NetAddressRecord> CableStart(efi::Handle device);

}  // namespace ovi
