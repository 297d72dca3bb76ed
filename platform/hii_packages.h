// The package lists of the HII database. Without a database there are none.
#pragma once

#include "platform/memory.h"
#include "platform/uefi/hii.h"

namespace ovi {

// Those that hold a package of this type.
std::vector<efi::HiiHandle> ListPackageLists(efi::HiiPackageType type = efi::HiiPackageType::All);

// A copy of the list, from its header on.
std::optional<Buffer> ExportPackageList(efi::HiiHandle handle);

}  // namespace ovi
