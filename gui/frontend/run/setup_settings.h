// What decides which page a run opens on, and how its pages change.
#pragma once

#include "platform/variables.h"

namespace ovi {

// One byte; 1 asks for the flash utility.
inline constexpr VariableName kEnterOviUpdateVariable{u"EnterOviUpdate",
                                                      MakeGuid("96569704-FCF8-4D11-9972-95C0E1FF65B7")};

// The firmware came up in its flash-update or recovery mode.
bool BootedForFirmwareUpdate();
bool FirmwareUpdateRequested();

// By the cached "Setup" variable, which may be missing or short.
bool StartsInOviMode();
bool PageAnimationsEnabled();

}  // namespace ovi
