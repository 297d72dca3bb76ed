// Drivers add, update and remove form sets at any time. The changes are queued as they happen and applied between two
// passes of the main loop, when nothing is using the model.
#pragma once

#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

// The user interface, which shows the pages and must follow when they change. Records keep their addresses until
// FreeSetupData: a removed page or control only loses its handle, and a page that an update leaves with the same number
// of controls is filled again in place.
class FormsObserver {
 public:
  // The page that the user is looking at, if any.
  virtual std::optional<PageIndex> ShownPage() const = 0;
  // The page is about to go. Its widgets must not be used again.
  virtual void OnPageRemoved(const PageRecord& page) = 0;
  // A form set was parsed again, so rows that stand for lists may be out of date.
  virtual void LinkQuestionsToItems() = 0;
  // The page is new, or has come back after an update.
  virtual void OnPageAdded(const PageRecord& page) = 0;
  // The shown page was removed. This is its successor, or else the list of form sets.
  virtual void OnShownPageReplaced(PageIndex page) = 0;

 protected:
  ~FormsObserver() = default;
};

// Null when no user interface runs.
void SetFormsObserver(FormsObserver* observer);

// Starts and stops the queueing. Stopping drops what is queued.
Status WatchPackageChanges();
void StopWatchingPackageChanges();

// Applies the queued changes, unless the engine is in the middle of something. True when there were any.
bool ReplayPackageNotifications();

}  // namespace ovi
