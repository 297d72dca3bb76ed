// What the bed lacks for the board's drives to be found: a processor that the driver knows, and a PCI root bridge.
#pragma once

#include <cstdint>

namespace ovi::bed {

// Every controller is in AHCI mode, unless `ide_mode` is set.
void FitProcessor(uint32_t signature = 0x660F01, uint32_t package = 2, bool ide_mode = false);

}  // namespace ovi::bed
