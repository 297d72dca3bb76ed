#pragma once

namespace ovi {

// A shell takes the console as it finds it. These clear the logo off it when one starts.
void WatchForShellStart();
void StopWatchingForShellStart();

}  // namespace ovi
