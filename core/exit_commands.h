// The operations behind the exit page and the confirmation buttons.
#pragma once

#include "platform/status.h"
#include "platform/uefi/hii_config.h"

namespace ovi {

struct MessageBoxRecord;
class VariableCache;

// Writes every variable from the cache. It writes nothing and gives Aborted when a NO_SUBMIT_IF objects, which has then
// shown its own message. Otherwise it tries them all and gives the first failure among the variables that had changed;
// their edits stay in the cache.
Status SaveSetupValues();

// The form set whose driver refused the first changed value that the last save could not store; null when every such
// value was the board's own, or when nothing failed.
efi::HiiHandle SaveRefusedBy();

enum class Ask : bool { No, Yes };

// Reloads every value from storage and puts back the language that was last saved.
Status ExitDiscardChanges(Ask ask = Ask::No);

// Loads `defaults` into every question, after asking `confirmation` when there is one.
void ExitLoadDefaults(const VariableCache& defaults, const MessageBoxRecord* confirmation = nullptr);

// Acts on what a driver's ConfigAccess callback asked for.
void ProcessBrowserActionRequest(efi::ActionRequest request);

// The text-mode application's commands. Each tells whether it was confirmed and carried out.
bool ExitSaveValues(const MessageBoxRecord* confirmation);
bool ExitSaveAndReset();
bool ExitDiscardChangesAndExit();

// `ResetRequested`: the platform resets when this setup run ends. Loading defaults, saving with a reset and questions
// that need one ask for it; discarding forgets it unless something was saved during the run.
bool ResetRequested();
void RequestReset();

// `SetupSaved`: the values have been saved during this setup run.
bool SetupSaved();
void SetSetupSaved(bool saved);

}  // namespace ovi
