#include "core/setup_entry.h"

#include <utility>

#include "base/scoped.h"
#include "core/announcements.h"
#include "core/flow_state.h"
#include "core/forms/callbacks.h"
#include "core/forms/model_build.h"
#include "core/forms/refresh.h"
#include "core/hooks.h"
#include "core/links.h"
#include "core/own_strings.h"
#include "core/status_codes.h"
#include "core/string_width.h"
#include "core/variables/variable_cache.h"
#include "core/version_strings.h"
#include "platform/firmware.h"
#include "platform/uefi/text_output.h"

namespace ovi {

namespace {

bool setup_running = false;
bool setup_entered = false;

}  // namespace

bool SetupRunning() { return setup_running; }

SetupRunningScope::SetupRunningScope() : was_running_(std::exchange(setup_running, true)) {}

SetupRunningScope::~SetupRunningScope() {
  setup_running = was_running_;
  // The copy of the driver's texts is only for the run.
  if (!setup_running) ForgetOwnStrings();
}

bool SetupEntered() { return setup_entered; }

Status RunSetupBrowser() {
  if (!Links().front_end) return Status::NotReady;
  const SetupRunningScope running;
  PostUpdateVersionStrings();
  return Links().front_end->GuiStart();
}

void EnterSetupOnce() {
  if (setup_entered) return;
  AnnounceEvent(announcement::kSetupEntry);
  setup_entered = true;
  CallHook<HookId::SetupEntry>();

  // The password prompt may have left the display in a text mode.
  const PostState state = CurrentPostState();
  const bool graphical = state == PostState::EnteringSetup || state == PostState::SetupRunning;
  if (graphical && Links().front_end) Links().front_end->SetGopMode1024();
  AnnounceEvent(announcement::kSetupEntry);
  ReportProgressCode(ProgressCode::UserSetup);
}

void DriverInitCleanup() {
  if (Links().text_application) Links().text_application->OnCleanup();
  if (Links().on_cleanup) Links().on_cleanup();
  // A driver that signals its refresh group while it closes its forms would otherwise be asked for a value after it.
  CloseRefreshEvents();
  CallFormCallBackForAll(FormAction::FormClose);
  FreeSetupData();
  CurrentValues().Clear();
  VarFreeNvramCopy();
  FreeGlyphWidthCache();

  if (efi::SimpleTextOutputProtocol* console = SystemTable().con_out) {
    // The next user of the console sets it up as it needs; these only leave it tidy.
    (void)console->Reset(console, false);
    (void)console->ClearScreen(console);
    (void)console->EnableCursor(console, false);
  }
}

}  // namespace ovi
