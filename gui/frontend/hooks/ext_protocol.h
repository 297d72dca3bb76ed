#pragma once

#include <string_view>

#include "base/bytes.h"

namespace ovi {

// Installs efi::ExtProtocol, where an earlier run has not, and announces it.
void InstallExtProtocol();

// The cache's own buffer for the setup variable of that name; empty when there is none. It holds until the values are
// loaded again.
MutableByteSpan FindVariableBuffer(std::u16string_view name, const Guid& guid);

}  // namespace ovi
