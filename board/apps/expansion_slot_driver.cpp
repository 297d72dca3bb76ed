// The hot-plug slot as an option ROM.
#include "board/expansion_slot.h"
#include "platform/firmware.h"

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) { return ovi::board::InstallExpansionSlot(); }
