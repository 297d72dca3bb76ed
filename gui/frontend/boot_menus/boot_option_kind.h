// Which icon a boot option has in the lists.
#pragma once

#include <cstdint>

#include "gui/frontend/items/style.h"

namespace ovi {

enum class BootKind : uint8_t { Floppy, HardDisk, CdRom, Usb };

// By the option's device path. What is none of the others counts as a hard disk, as does a number without an option.
BootKind BootOptionKind(uint16_t number);

// For a button: the kind's icon, 32 pixels square, before its text. The icon takes the accent with the focus.
const Style& BootKindIcon(BootKind kind);

}  // namespace ovi
