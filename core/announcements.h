#pragma once

#include "platform/board/announcements.h"

namespace ovi {

// Signals the drivers that have registered for this point of the flow.
void AnnounceEvent(const Guid& announcement);

}  // namespace ovi
