#include "core/announcements.h"

#include "platform/protocols.h"

namespace ovi {

void AnnounceEvent(const Guid& announcement) {
  InstalledProtocol marker;
  marker.Install(announcement, nullptr);
}

}  // namespace ovi
