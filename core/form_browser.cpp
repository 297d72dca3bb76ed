#include "core/form_browser.h"

#include "base/format.h"
#include "base/scoped.h"
#include "core/browser_callback.h"
#include "core/forms/formset_list.h"
#include "core/forms/model_build.h"
#include "core/links.h"
#include "core/setup_entry.h"
#include "core/status_codes.h"
#include "core/variables/variable_cache.h"
#include "core/version_strings.h"
#include "platform/board/post_services.h"
#include "platform/firmware.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

Status RefuseNestedSendForm() {
  if (auto* post = LocateProtocol<efi::PostServicesProtocol>()) {
    // The caller learns of the refusal from the status, whether or not the box could be shown.
    (void)post->ShowMessageBox(u"SendForm Unsupported", u"SendForm Not suppored Nestedly or from Valid Setup Context!",
                               efi::MessageBoxType::Ok, nullptr);
  }
  return Status::Unsupported;
}

Status RunForCaller() {
  if (const Status status = VarEnsureLoaded(); Failed(status)) return status;

  // Setup waits for keys and timers, which it could not do at the level of a caller's notify function.
  const efi::Tpl callers_level = BootServices().RaiseTpl(efi::Tpl::HighLevel);
  BootServices().RestoreTpl(efi::Tpl::Application);
  const ScopeExit back_to_callers_level([&] { BootServices().RaiseTpl(callers_level); });

  UpdateVersionStrings();
  // Only drops keys typed before the forms were shown; a keyboard that cannot be reset keeps them.
  if (efi::SimpleTextInputProtocol* keys = SystemTable().con_in) (void)keys->Reset(keys, false);

  // The run clears the request, but a Del pressed before this call is still owed its setup.
  PostProgress* progress = Links().progress;
  const bool requested = progress && progress->SetupRequested();
  const ScopeExit keep_request([&] {
    if (progress) progress->SetSetupRequested(requested);
  });
  if (Links().post) Links().post->CloseKeyPollTimer();
  return RunSetupBrowser();
}

Status SendForm(efi::FormBrowser2Protocol*, const efi::HiiHandle* handles, size_t count, const Guid* formset_guid,
                uint16_t, const efi::ScreenDescriptor*, efi::ActionRequest*) {
  if (Links().text_application || SetupRunning()) return RefuseNestedSendForm();
  if (!handles || count == 0) return Status::InvalidParameter;
  if (Links().post) Links().post->EnsurePostScreen();

  SendFormScope scope;
  for (const efi::HiiHandle handle : std::span(handles, count)) {
    if (HiiExportFormset(handle)) scope.handles.push_back(handle);
  }
  if (scope.handles.empty()) return Status::NotFound;
  if (formset_guid) scope.formset_guid = *formset_guid;

  SetSendFormScope(std::move(scope));
  const Status status = RunForCaller();
  SetSendFormScope(std::nullopt);
  VarFreeNvramCopy();
  return status;
}

}  // namespace

efi::FormBrowser2Protocol& FormBrowser2() {
  static efi::FormBrowser2Protocol browser{SendForm, BrowserCallback};
  return browser;
}

void UninstallOldFormBrowser2() {
  using efi::FormBrowser2Protocol;
  const std::vector<efi::Handle> handles = LocateHandles<FormBrowser2Protocol>();
  if (handles.empty()) return;
  const Status status = BootServices().UninstallProtocolInterface(
      handles.front(), &FormBrowser2Protocol::kGuid, HandleProtocol<FormBrowser2Protocol>(handles.front()));
  if (Failed(status)) DebugTrace(Format("The firmware's own form browser stays installed: %r\n", status));
}

}  // namespace ovi
