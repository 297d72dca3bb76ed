// Questions that another driver can have refreshed, by signalling the event group that their REFRESH_ID names.
#pragma once

#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

// The control must keep its address until its event is closed.
Status CreateRefreshEvent(const ControlRecord& control);

// Closes the events of one form set, or of all.
void CloseRefreshEvents(efi::HiiHandle formset);
void CloseRefreshEvents();

// Runs the refreshes that were signalled while the engine was busy.
void RunHeldRefreshes();

// Whether a refresh has run since the last call. It may have changed any value that is shown, and any condition.
bool TakeRefreshedValues();

}  // namespace ovi
