// The drivers that report their health: a list of them, a list of one's controllers, and what can be done about each.
#pragma once

#include <optional>
#include <string>

#include "core/model/records.h"

namespace ovi {

// The line for the driver at that position.
std::optional<std::u16string> DriverHealthBuildDriverList(size_t driver);

// Chooses a driver and lists its controllers. The second also gives the forms their count.
size_t DriverHealthCountControllers(size_t driver);
Status DriverHealthSaveCount(size_t driver);

// The line for an entry of that list, whose status is read anew.
std::optional<std::u16string> DriverHealthBuildControllerList(size_t entry);

// Does what the entry's status calls for. When that is the driver's own form, `link` is made to lead there.
void DriverHealthProcessEntry(ControlRecord& link, size_t entry);

}  // namespace ovi
