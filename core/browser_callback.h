#pragma once

#include "platform/uefi/hii_config.h"

namespace ovi {

// Lets a driver, from inside its callback, read or change the browser's copy of one of its varstores.
Status BrowserCallback(efi::FormBrowser2Protocol* self, size_t* size, char16_t* data, efi::Boolean retrieve,
                       const Guid* variable_guid, const char16_t* variable_name);

}  // namespace ovi
