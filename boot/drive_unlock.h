// Asking at POST for the passwords of locked drives.
#pragma once

namespace ovi {

// Deals with the drives that are there, and with each that arrives later. Always false: it asks for no setup password.
bool HddSecurityNotifyInit();

// Asks for each locked drive, once in a boot.
void HddUnlockAll();

}  // namespace ovi
