#include "boot/browser_state.h"

#include "boot/boot_flow.h"
#include "boot/drive_security.h"
#include "boot/password.h"
#include "boot/post_screen.h"
#include "boot/run_to_boot_state.h"
#include "core/hooks.h"
#include "core/status_codes.h"
#include "platform/board/browser_state.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

constexpr VariableName kCheckUserPasswordVariable{u"CheckUserPSW", MakeGuid("EF08280A-BC68-491B-AB3B-592562DAE583")};

const efi::FastBootPolicyProtocol* fast_boot_policy = nullptr;

Status GetBrowserState(efi::Boolean* setup_requested, BootFlowCode* boot_flow) {
  if (!setup_requested || !boot_flow) return Status::InvalidParameter;
  CallHook<HookId::PollHotKeys>();
  *setup_requested = RunToBoot().setup_requested;
  *boot_flow = PendingBootFlow();
  return *setup_requested || *boot_flow != BootFlowCode::Normal ? Status::Success : Status::NotReady;
}

Status ClosePostKeyTimer() {
  ClosePostKeyPollTimer();
  return Status::Success;
}

}  // namespace

void InstallBrowserStateProtocol() {
  static efi::BrowserStateProtocol protocol = {GetBrowserState, ClosePostKeyTimer, HddSecurityFreezeLockAll};
  TraceIfFailed(InstallProtocol(protocol), "The browser-state protocol could not be installed: %r\n");
  fast_boot_policy = LocateProtocol<efi::FastBootPolicyProtocol>();
}

bool CheckUserPswHook() {
  const bool waived = fast_boot_policy && fast_boot_policy->enabled && fast_boot_policy->check_password != 1 &&
                      ReadVariableAs<uint8_t>(kCheckUserPasswordVariable).value_or(0) == 0;
  return !waived && CheckUserPasswordAtPost();
}

}  // namespace ovi
