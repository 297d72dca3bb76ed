#include "boot/run_to_boot.h"

#include <algorithm>
#include <optional>

#include "base/bytes.h"
#include "base/scoped.h"
#include "boot/boot_flow.h"
#include "boot/boot_option_list.h"
#include "boot/boot_pass.h"
#include "boot/cmos_check.h"
#include "boot/legacy_bios.h"
#include "boot/password.h"
#include "boot/post_screen.h"
#include "boot/run_to_boot_state.h"
#include "core/announcements.h"
#include "core/flow_state.h"
#include "core/hooks.h"
#include "core/languages.h"
#include "core/setup_entry.h"
#include "core/variables/variable_cache.h"
#include "core/version_strings.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "textui/key_input.h"

namespace ovi {
namespace {

constexpr uint16_t kDefaultTimeoutSeconds = 10;
constexpr uint16_t kWaitForever = 0xFFFF;
constexpr uint16_t kLongTimeoutSeconds = 6553;  // From here on, every timeout is the longest there is.
constexpr Duration kLongestTimeout = Milliseconds(6'553'400);

constexpr uint16_t kKeyboardStatusPort = 0x64;
constexpr uint8_t kKeyByteWaiting = 0x01;
constexpr uint16_t kPostCodePort = 0x80;

// Nothing stands for a wait without an end.
using Timeout = std::optional<Duration>;

void PollHotKeys() { CallHook<HookId::PollHotKeys>(); }

bool UserAsksForSomething() { return RunToBoot().setup_requested || PendingBootFlow() != BootFlowCode::Normal; }

bool AtUserLevel() { return AccessLevel() == SystemAccessLevel::User; }

// The short way to the loader has no wait, so a key that is being held gets a second in which to be recognised.
void ListenToHeldKey() {
  if (RunToBoot().setup_requested || ReadBootFlowVariable() != BootFlowCode::ReturnToCaller) return;
  if ((hardware::ReadPort8(kKeyboardStatusPort) & kKeyByteWaiting) == 0) return;
  Event poll;
  // Without the timer the key is still read once, after the second.
  (void)poll.StartPeriodicTimer(Milliseconds(100), PollHotKeys);
  hardware::WritePort8(kPostCodePort, hardware::ReadPort8(kKeyboardStatusPort));
  Stall(Seconds(1));
  PollHotKeys();
}

void Prepare() {
  if (ReadVariableAs<uint8_t>(efi::kEnterOviUpdateVariable) == 1) PendingBootFlow() = BootFlowCode::FlashUtility;
  CallHook<HookId::RunToBootEntry>();
  PostScreenStart();
  // Fails only for a model without variables, with which setup and the boot path use the stored values alone.
  (void)VarEnsureLoaded();
  ClosePostKeyPollTimer();
  ListenToHeldKey();

  // Setup and the loaders wait for events, whatever level the boot manager called at.
  BootServices().RaiseTpl(efi::Tpl::HighLevel);
  BootServices().RestoreTpl(efi::Tpl::Application);

  // An empty list leads to the boot flow's fallbacks, as a board without options would.
  (void)LoadBootOptionList();
  InitLanguageList();
  UpdateVersionStrings();
  RunToBoot().post_state = PostState::RunToBoot;
}

Timeout ReadTimeout() {
  const std::optional<uint16_t> seconds = ReadAt<uint16_t>(VarGetNvram(VariableIndex::Timeout));
  if (!seconds) {
    // The default is used this time either way, and written again at the next start.
    (void)VarSetNvram(VariableIndex::Timeout, BytesOf(kDefaultTimeoutSeconds));
    return Seconds(kDefaultTimeoutSeconds);
  }
  if (*seconds == kWaitForever) return std::nullopt;
  return *seconds < kLongTimeoutSeconds ? Seconds(*seconds) : kLongestTimeout;
}

// Settles between what the user has asked for so far and the code of another driver. False when the boot manager wanted
// the short way and has to start over for the user's sake.
bool ReconcileBootFlow() {
  if (!UserAsksForSomething()) return true;
  const BootFlowCode stored = ReadBootFlowVariable();
  if (stored == BootFlowCode::Normal) {
    WriteBootFlowVariable(PendingBootFlow());
    return true;
  }
  if (stored == BootFlowCode::ReturnToCaller && (PendingBootFlow() != stored || RunToBoot().setup_requested))
    return false;
  PendingBootFlow() = BootFlowCode::Normal;
  return true;
}

bool UserPasswordOutstanding() {
  return AccessLevel() == SystemAccessLevel::NotAsked && GetPasswordInstalledMask().Has(InstalledPassword::User);
}

void Wait(Timeout timeout) {
  Event timer;
  // A timer that cannot start is never signalled, and the wait lasts until a key, as with no timeout.
  if (timeout) (void)timer.StartTimer(*timeout);
  AnnounceEvent(announcement::kPostWaitStart);
  while (timeout != Duration{} && !UserAsksForSomething() && !(timer && timer.IsSignaled())) {
    PollHotKeys();
    CallHook<HookId::PostWaitPass>();
  }
  AnnounceEvent(announcement::kPostWaitEnd);
}

// Everything up to the decision for or against setup. False when the caller is to get the machine back at once.
bool RunPost() {
  Timeout timeout = ReadTimeout();
  PollHotKeys();
  if (!ReconcileBootFlow()) return false;
  RunCmosCheck();

  const BeforeWait before_wait = BootFlowRunRow();
  if (before_wait == BeforeWait::SkipWait) timeout = Duration{};
  if (before_wait == BeforeWait::StayInSetup) {
    RunToBoot().stay_in_setup = true;
    if (timeout != Duration{}) timeout.reset();
  }
  if (PendingBootFlow() != BootFlowCode::ReturnToCaller) {
    PendingBootFlow() = BootFlowCode::Normal;
  } else if (UserPasswordOutstanding()) {
    return false;
  }

  Wait(timeout);
  if (!RunToBoot().stay_in_setup && PendingBootFlow() != BootFlowCode::Normal) {
    WriteBootFlowVariable(PendingBootFlow());
    BootFlowRunRow();
  }
  return true;
}

// Nothing when setup was not entered: the user password does not open it from here.
std::optional<Status> EnterSetup() {
  RunToBootState& flow = RunToBoot();
  if (AtUserLevel()) {
    flow.setup_requested = false;
    return std::nullopt;
  }
  const ScopedValue no_messages(flow.post_messages_allowed, false);
  const SetupRunningScope running;
  if (flow.post_state != PostState::BootMenuRequested) flow.post_state = PostState::EnteringSetup;
  ResetConsoleInput();
  const Status status = RunSetupBrowser();
  AnnounceEvent(announcement::kAfterSetup);
  return status;
}

// Setup and boot passes in turn, until a loader keeps the machine or the boot flow gives it back.
Status RunSetupAndBoot() {
  Status status = Status::NotStarted;
  BootPass pass;
  for (bool setup_wanted = RunToBoot().setup_requested;; setup_wanted = true) {
    if (setup_wanted) status = EnterSetup().value_or(status);
    if (RunToBoot().stay_in_setup && !AtUserLevel()) continue;

    const BootPass::End end = pass.Run(status);
    if (end == BootPass::End::ReturnToCaller) return status;
    // Returns only when nothing could be booted, and the next pass begins.
    if (end == BootPass::End::Exhausted && AtUserLevel()) (void)LegacyBoot(nullptr);
  }
}

Status RunToBootEarlyExit(Status status) {
  PendingBootFlow() = BootFlowCode::Normal;
  WriteBootFlowVariable(BootFlowCode::Normal);
  return status;
}

}  // namespace

Status PostRunToBoot() {
  const ScopedValue depth(RunToBoot().run_to_boot_depth, RunToBoot().run_to_boot_depth + 1);
  if (RunToBoot().run_to_boot_depth > 1) return EnterSetup().value_or(Status::Unsupported);

  Prepare();
  return RunToBootEarlyExit(RunPost() ? RunSetupAndBoot() : Status::Unsupported);
}

}  // namespace ovi
