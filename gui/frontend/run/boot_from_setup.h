// Starting other programs from within setup.
#pragma once

#include <functional>
#include <string_view>

#include "platform/guid.h"
#include "platform/status.h"

namespace ovi {

class SetupRun;

// Leaves the display and the pointer to `boot`, whose status it gives. If that comes back, so do the graphics mode and
// the current page.
Status BootFromSetup(SetupRun& run, const std::function<Status()>& boot);

// Starts the firmware's own shell, or else the file of that name on any drive.
void LaunchShellFromSetup(SetupRun& run, std::u16string_view file_on_drive);

// The menu of the boot-menu key at POST, and the booting that follows it.
void RunHotKeyBootMenu(SetupRun& run);

}  // namespace ovi
