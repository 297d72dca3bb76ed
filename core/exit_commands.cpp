#include "core/exit_commands.h"

#include <algorithm>

#include "base/containers.h"
#include "base/format.h"
#include "core/announcements.h"
#include "core/forms/call_context.h"
#include "core/forms/callbacks.h"
#include "core/forms/conditions.h"
#include "core/forms/current_form.h"
#include "core/forms/form_values.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/ifr/ifr_accessors.h"
#include "core/links.h"
#include "core/message_box_record.h"
#include "core/model/setup_tables.h"
#include "core/setup_entry.h"
#include "core/status_codes.h"
#include "core/variables/defaults.h"
#include "core/variables/password_record.h"
#include "core/variables/variable_cache.h"
#include "platform/board/post_services.h"
#include "platform/protocols.h"
#include "resources/strings/frontend.h"

namespace ovi {
namespace {

bool reset_requested = false;
bool setup_saved = false;

bool IsConfirmed(const MessageBoxRecord* question) {
  return !question || (Links().post && Links().post->Confirm(*question));
}

void PublishCurrentLegacyGroup() {
  if (Links().orders) Links().orders->PublishCurrentLegacyGroup();
}

void TellTextApplication() {
  if (Links().text_application) Links().text_application->OnValuesReloaded();
}

// The form set whose driver refused a changed value in the last save.
efi::HiiHandle refusing_formset = nullptr;

// Beyond its end a value reads as zeros, on the pages as in the cache.
bool SameValue(ByteSpan first, ByteSpan second) {
  if (first.size() < second.size()) std::swap(first, second);
  const auto is_zero = [](uint8_t byte) { return byte == 0; };
  return SameBytes(first.first(second.size()), second) &&
         std::all_of(first.begin() + second.size(), first.end(), is_zero);
}

// A store that refuses the value it was loaded with loses nothing. Nor does one that held nothing, while the value is
// still the defaults that stood in for it on the pages. Some drivers fill such a store with zeros through the browser
// when their form opens, which changes nothing either. What the store holds after a refusal proves nothing: a driver
// may keep the value in memory, and lose it at the next start.
bool IsUnchanged(VariableIndex index) {
  const ByteSpan value = CurrentValues().Value(index), loaded = LoadedValues().Value(index);
  return SameValue(value, loaded) || (loaded.empty() && SameValue(value, StandardDefaults().Value(index)));
}

Status SaveVariable(VariableIndex index) {
  if (IsOrderVariable(index)) return Links().orders ? Links().orders->Save(index) : Status::Success;
  if (CurrentValues().Value(index).empty()) return Status::Success;
  const Status status = VarSetNvram(index, CurrentValues().Value(index));
  if (Succeeded(status) || IsUnchanged(index)) return Status::Success;
  const VariableRecord& record = *Tables().Variable(index);
  if (!refusing_formset && !IsEfiVariableIndex(index, record)) refusing_formset = record.handle;
  return status;
}

Status WriteAllVariables() {
  const EngineStep step;
  AnnounceEvent(announcement::kBeforeSave);
  if (const std::optional<VariableIndex> marker = VarFindByVarstoreId(); marker && reset_requested) {
    // The marker variable is the model's own and always holds its two bytes.
    (void)VarSetNumber(*marker, 0, sizeof(uint16_t), 1);
  }

  refusing_formset = nullptr;
  Status first_failure = Status::Success;
  for (size_t position = 0; position < Tables().variables.size(); ++position) {
    const Status status = SaveVariable(VariableAt(position));
    if (Failed(status) && Succeeded(first_failure)) first_failure = status;
  }
  if (Succeeded(first_failure)) KeepStoredLanguage();

  CallHook<HookId::ValuesSaved>();
  AnnounceEvent(announcement::kAfterSave);
  return first_failure;
}

bool TakesDefaults(VariableIndex index) {
  using enum VariableIndex;
  constexpr VariableIndex kLeftAlone[] = {Language,          UserDefaults,    DriveSecurity,
                                          DeleteBootOption,  AddBootOption,   LegacyGroupCount,
                                          LegacyDeviceCount, AddDriverOption, DeleteDriverOption};
  return !Contains(kLeftAlone, index);
}

void LoadControlDefault(const ControlRecord& control, const VariableCache& defaults) {
  const VariableIndex index = control.variable;
  const size_t offset = control.var_offset;
  const size_t width = IfrGetStorageWidth(control.opcode);
  const ByteSpan value = defaults.Value(index);
  if (!TakesDefaults(index) || width == 0 || value.size() < offset + width) return;

  if (IsOrderVariable(index)) {
    if (Links().orders) Links().orders->LoadDefault(index, value);
    return;
  }
  const bool is_password = index == VariableIndex::Passwords && offset < kPasswordBytes;
  if (!is_password && CurrentValues().Value(index).size() >= offset + width) {
    // The size was checked on the line above, so the write cannot be refused.
    (void)CurrentValues().WriteField(index, offset, value.subspan(offset, width));
  }
}

// The questions behind the browser's counters exist only for conditions to test.
bool HoldsSetting(const ControlRecord& control) { return IsSettingVariable(control.variable); }

void LoadPageDefaults(const PageRecord& page, const VariableCache& defaults) {
  for (const ControlRecord* control : page.controls) {
    if (!control->opcode) continue;
    const bool driver_decided = control->flags.Has(ControlFlag::Interactive) &&
                                CallFormCallBack(*control, FormAction::DefaultStandard) != Status::Unsupported;
    if (!driver_decided && !control->flags.Has(ControlFlag::NoUsableDefault) && HoldsSetting(*control)) {
      LoadControlDefault(*control, defaults);
    }
  }
}

// A change that was saved earlier in the run still needs its reset.
void DropUnsavedResetRequest() { reset_requested = reset_requested && setup_saved; }

void ReportFailedSave() {
  if (const auto* post = LocateProtocol<efi::PostServicesProtocol>()) {
    // A box that cannot be shown leaves the user on the page with the edits, which tells as much.
    (void)post->ShowMessageBox(OwnText(StringId::Error).c_str(), OwnText(StringId::SaveFailed).c_str(),
                               efi::MessageBoxType::Ok, nullptr);
  }
}

}  // namespace

Status SaveSetupValues() { return CheckNoSubmitIf() ? Status::Aborted : WriteAllVariables(); }

efi::HiiHandle SaveRefusedBy() { return refusing_formset; }

Status ExitDiscardChanges(Ask ask) {
  if (!IsConfirmed(ask == Ask::Yes ? &message_box::kLoadPreviousValues : nullptr)) return Status::Aborted;
  const EngineStep step;
  VarFreeNvramCopy();
  if (const Status status = VarLoadAllVariables(); Failed(status)) {
    DebugTrace(Format("Discard: the stored values could not be loaded again, %r\n", status));
    return status;
  }
  if (!SameBytes(KeptLanguage(), CurrentValues().Value(VariableIndex::Language))) {
    // The language was written as soon as it was chosen, so a failure here keeps the one the user last saw.
    (void)VarSetNvram(VariableIndex::Language, KeptLanguage());
  }
  CallHook<HookId::ChangesDiscarded>();
  PublishCurrentLegacyGroup();
  DropUnsavedResetRequest();
  CallFormCallBackForAll(FormAction::Retrieve);
  TellTextApplication();
  AnnounceEvent(announcement::kChangesDiscarded);
  return Status::Success;
}

void ExitLoadDefaults(const VariableCache& defaults, const MessageBoxRecord* confirmation) {
  if (!IsConfirmed(confirmation)) return;
  const EngineStep step;
  {
    const AllowBrowserCallback allow;
    for (size_t index = 0; const PageRecord* page = PageGetRecord(index); ++index) {
      if (page->handle) LoadPageDefaults(*page, defaults);
    }
    AnnounceEvent(announcement::kDefaultsLoaded);
  }
  PublishCurrentLegacyGroup();
  RequestReset();
  CallHook<HookId::DefaultsLoaded>();
  TellTextApplication();
}

void ProcessBrowserActionRequest(efi::ActionRequest request) {
  using enum efi::ActionRequest;
  const PageIndex page = CurrentForm();
  const bool saved = (request == FormSubmitExit || request == FormApply) && Succeeded(SaveFormValues(page));
  // The form's values then stay as they are, which its driver sees when it next reads them.
  if (request == FormDiscardExit || request == FormDiscard) (void)DiscardFormValues(page);

  FrontEndLink* front_end = Links().front_end;
  if (!front_end || !SetupRunning()) return;
  if (request == FormSubmitExit && !saved) ReportFailedSave();
  if (request == Reset) front_end->ConfirmResetWithoutSaving();
  if (request == Submit) front_end->ConfirmSaveAndExit();
  if (request == Exit) front_end->ConfirmExitWithoutSaving();
  if ((request == FormSubmitExit && saved) || request == FormDiscardExit) front_end->MenuCheckPage();
}

bool ExitSaveValues(const MessageBoxRecord* confirmation) {
  if (!IsConfirmed(confirmation) || CheckNoSubmitIf()) return false;
  const PageRecord* page = Links().text_application ? Links().text_application->CurrentPage() : nullptr;
  return !(page && CheckInconsistentIf(*page)) && Succeeded(WriteAllVariables());
}

bool ExitSaveAndReset() {
  if (!ExitSaveValues(&message_box::kSaveAndReset)) return false;
  SetSetupSaved(true);
  RequestReset();
  return true;
}

bool ExitDiscardChangesAndExit() {
  if (!IsConfirmed(&message_box::kExitWithoutSaving)) return false;
  // Nothing is written on the way out, so the user leaves without the edits even if the cache keeps them.
  (void)ExitDiscardChanges();
  SetSetupSaved(false);
  return true;
}

bool ResetRequested() { return reset_requested; }

void RequestReset() { reset_requested = true; }

bool SetupSaved() { return setup_saved; }

void SetSetupSaved(bool saved) { setup_saved = saved; }

}  // namespace ovi
