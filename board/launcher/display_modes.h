#pragma once

namespace ovi::board {

// The emulated adapter lists 1024 by 600 before 1024 by 768, and both whatever the monitor. After this, every mode
// that is 1024 pixels wide stands for the monitor's own.
void OfferOnlyTheMonitorsWideMode();

}  // namespace ovi::board
