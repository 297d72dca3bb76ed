#pragma once

#include "boot/boot_flow.h"
#include "platform/board/key_code.h"

namespace ovi {

// Reads the keys that are waiting and acts on the setup, boot-menu, boot-option and logo keys among them.
void PollPostHotKeys();

// Board code that wants a POST key of its own answers with the handler that is to run for it, and with null for others.
using KeyBindingCheck = BootFlowHandler (*)(const KeyRecord& key);
void RegisterKeyBindingCheck(KeyBindingCheck check);

// Puts the message area into its starting shape and takes up the operating system's request for setup.
void PostTextDefaultsHook();

}  // namespace ovi
