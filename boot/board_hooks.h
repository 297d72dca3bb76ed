// The board's functions in the hook table. A platform service that is missing ends each of them quietly.
#pragma once

namespace ovi {

class VariableCache;
struct MessageBoxRecord;

// POST.
void SignalConsoleReadyGroup();
void CallPollProtocolHook();
void CallSetupEntryProtocolHook();
void SetBbsPopupCalled();

// Around a launch.
void CallBootProtocolStartHook();
void CallBootProtocolReturnHook();
void FindWindowsBootManager();
void ClearLastBootVariable();

// Setup's commands, and the reset after it.
void IncrementUpdateCount();
void ExitPageCommandHook(const VariableCache& defaults, const MessageBoxRecord* confirmation);
void ClearCmosFlag84();
void DisableDriveSettingsPreservation();

}  // namespace ovi
