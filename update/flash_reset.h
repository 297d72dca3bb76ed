#pragma once

namespace ovi {

class SetupRun;

// Says that the update has succeeded, and resets when the user confirms or after five seconds.
[[noreturn]] void ResetAfterFlash(SetupRun& run);

[[noreturn]] void ResetCold();

}  // namespace ovi
