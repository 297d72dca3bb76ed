#pragma once

#include <vector>

#include "platform/memory.h"
#include "platform/uefi/hob.h"

namespace ovi {

// Each hand-off block with its header, up to the end of the list or to a block that is shorter than a header.
std::vector<ByteSpan> HobList();

// FullConfiguration when there is no list.
efi::BootMode CurrentBootMode();

}  // namespace ovi
