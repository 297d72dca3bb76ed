#pragma once

#include "platform/status.h"

namespace ovi {

// Works out the state of each key variable for the secure-boot page. Malformed keys leave the page as it is.
void SecureBootStateHook();

// Copies that state and the secure-boot mode into the browser's values.
void ReadSecureBootVariables();

// Tell the user that secure boot has refused a UEFI image, or a legacy boot. Any other status shows nothing.
void ShowSecurityViolationBox(Status load_status);
void ShowSecurityViolationBoxPost(Status boot_status);

}  // namespace ovi
