#pragma once

namespace ovi {

class SetupRun;

// F1, F2, F5, F10 and Esc: the hot keys that belong to no one page.
void AddStandardHotKeys(SetupRun& run);

// What they do, for the buttons that do the same. Each first checks that its key applies to the page that is shown.
void ShowGeneralHelp(SetupRun& run);
void HotKeyLoadDefaults(SetupRun& run);
void HotKeySaveReview(SetupRun& run);

}  // namespace ovi
