// The driver as the platform's forms browser.
#pragma once

#include "platform/uefi/hii_config.h"

namespace ovi {

efi::FormBrowser2Protocol& FormBrowser2();

// Removes the FormBrowser2 that another driver has installed, so that callers find ours.
void UninstallOldFormBrowser2();

}  // namespace ovi
