#include "boot/boot_pass.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "boot/boot_flow.h"
#include "boot/boot_option_list.h"
#include "boot/launch.h"
#include "boot/legacy_groups.h"
#include "boot/post_screen.h"
#include "boot/run_to_boot_state.h"
#include "core/announcements.h"
#include "core/flow_state.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/setup_entry.h"
#include "core/status_codes.h"
#include "core/variables/defaults.h"
#include "core/variables/password_record.h"
#include "core/variables/variable_cache.h"
#include "platform/firmware.h"
#include "platform/uefi/text_output.h"
#include "resources/strings/post.h"
#include "textui/display.h"
#include "textui/key_input.h"

namespace ovi {
namespace {

using End = BootPass::End;

bool ReturnsToCaller() { return PendingBootFlow() == BootFlowCode::ReturnToCaller; }

// The entries in front of the first inactive one.
std::vector<uint16_t> LeadingActiveRun() {
  std::vector<uint16_t> order = ElementsOf<uint16_t>(ReadVariable(efi::kBootOrderVariable).value_or({}));
  const auto inactive = [](uint16_t number) {
    const BootOption* option = BootOptionFindByNumber(number);
    return option && !option->active();
  };
  order.erase(std::find_if(order.begin(), order.end(), inactive), order.end());
  return order;
}

bool Bootable(uint16_t number) {
  const BootOption* option = BootOptionFindByNumber(number);
  if (!option || !option->active()) return false;
  return !option->IsBbs() || LegacyGroupIsBootable(*option);
}

void SayNoOptionToBoot() {
  efi::SimpleTextOutputProtocol* console = SystemTable().con_out;
  if (!console) return;
  // Behind the logo nobody would see why the machine waits.
  if (std::exchange(QuietBootActive(), false)) {
    PostRemoveLogo();
    PostShowTextScreen();
  }
  // Nothing better can be done for a console that cannot show the message; the wait for a key follows.
  (void)console->OutputString(console, OwnText(StringId::NoOptionToBoot).c_str());
}

End RunWithoutOptions() {
  for (AfterPass next = BootFlowAfterPass(); next == AfterPass::TryAgain;) {
    SayNoOptionToBoot();
    WaitForConsoleKey();
    CallHook<HookId::PollHotKeys>();
    if (RunToBoot().setup_requested) return End::SetupRequested;
    next = BootFlowAfterPass();
    PendingBootFlow() = BootFlowCode::Normal;
  }
  return End::Exhausted;
}

}  // namespace

End BootPass::Run(Status& status) {
  if (VarGetCachedOrNvram(VariableIndex::Passwords).size() < sizeof(PasswordRecord)) {
    TraceIfFailed(BuildSetupDataBeforeBoot(), "The password record could not be built: %r\n");
    DriverInitCleanup();
  }
  RunToBoot().post_state = PostState::Booting;
  CallHook<HookId::BeforeBoot>();

  if (const auto next = ReadVariableAs<uint16_t>(efi::kBootNextVariable)) {
    // BootNext is for one boot only; one that cannot be deleted would be booted again at every start.
    TraceIfFailed(DeleteVariable(efi::kBootNextVariable), "BootNext could not be deleted: %r\n");
    if (ReturnsToCaller()) return End::ReturnToCaller;
    status = BootOptionBoot(*next);
  }
  return RunBootOrder(status);
}

End BootPass::RunBootOrder(Status& status) {
  const std::vector<uint16_t> run = LeadingActiveRun();
  if (run.empty()) return RunWithoutOptions();

  while (true) {
    bool tried_last = false;
    for (size_t i = 0; i < run.size(); ++i) {
      tried_last = Bootable(run[i]);
      if (!tried_last) continue;
      status = BootOptionBoot(run[i], std::span(run).subspan(i));
      if (std::exchange(attempted_, true)) continue;
      AnnounceEvent(announcement::kAfterFirstBootAttempt);
      if (ReturnsToCaller()) return End::ReturnToCaller;
    }
    if (!tried_last || BootFlowAfterPass() == AfterPass::GiveUp) return End::Exhausted;
    CallHook<HookId::PollHotKeys>();
    if (RunToBoot().setup_requested) return End::SetupRequested;
  }
}

}  // namespace ovi
