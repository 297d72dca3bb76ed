// What the start-up code asks of the general-purpose allocator.
#pragma once

namespace ovi {

// Gives the firmware back what the allocator keeps in hand for later blocks; for an image that is leaving.
void ReleaseHeapReserve();

}  // namespace ovi
