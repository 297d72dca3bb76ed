// Saving or forgetting the edits of one form and of the forms that it links to, at a driver's request.
#pragma once

#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

// Every control is tried; the first error is returned.
Status SaveFormValues(PageIndex page);

// Also keeps the callback that asked for it from storing its value afterwards.
Status DiscardFormValues(PageIndex page);

}  // namespace ovi
