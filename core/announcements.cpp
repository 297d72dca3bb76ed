#include "core/announcements.h"

#include "platform/protocols.h"

namespace ovi {

void AnnounceEvent(const Guid& announcement) {
  InstalledProtocol marker;
  // Another driver may already have put a marker under this GUID; the notification has then gone out all the same.
  (void)marker.Install(announcement, nullptr);
}

}  // namespace ovi
