#pragma once

#include "net/address.h"

namespace ovi {

// Asks the device's network for an address by DHCP, for about eleven seconds. The lease is neither renewed nor
// released.
Result<NetAddressRecord> CableStart(efi::Handle device);

}  // namespace ovi
