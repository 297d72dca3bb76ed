// The screen that is up during POST: the logo, or the text screen with the messages of other drivers.
#pragma once

#include "core/links.h"
#include "platform/board/post_services.h"

namespace ovi {

// Whether the logo screen is up.
bool& QuietBootActive();
// The same, on a platform that has a display to show it on.
bool LogoScreenShown();

efi::SharedPostFlags& PostFlags();

// Asks for the user password where there is one, puts up the screen and starts polling the hot keys. It runs once.
void PostScreenStart();
bool PostScreenStarted();
void PostLoadKeyOptions();

void PostShowTextScreen();
// Takes the logo off the screen; the caller shows the text screen in its place.
void PostRemoveLogo();

void StartPostKeyPollTimer();
void ClosePostKeyPollTimer();

// What the core needs of POST.
PostLink& ThePostLink();

}  // namespace ovi
