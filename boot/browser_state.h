// What the driver and a fast-boot manager know of each other.
#pragma once

namespace ovi {

void InstallBrowserStateProtocol();

// Asks for the user password, unless the fast-boot policy waives it. Tells whether it asked.
bool CheckUserPswHook();

}  // namespace ovi
