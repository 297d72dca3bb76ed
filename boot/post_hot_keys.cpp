#include "boot/post_hot_keys.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "boot/key_options.h"
#include "boot/post_screen.h"
#include "boot/post_services.h"
#include "boot/run_to_boot_state.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "platform/firmware.h"
#include "resources/strings/post.h"
#include "textui/key_input.h"
#include "textui/message_area.h"

namespace ovi {
namespace {

constexpr KeyBinding kSetupKeys[] = {{efi::ScanCode::Delete}, {efi::ScanCode::F2}, {.character = u'.'}};
constexpr KeyBinding kBootMenuKey = {efi::ScanCode::F8};
constexpr KeyBinding kLeaveLogoKey = {.character = efi::kCharTab};

std::vector<KeyBindingCheck>& KeyBindingChecks() {
  static std::vector<KeyBindingCheck> checks;
  return checks;
}

bool TakeSetupKey(const KeyRecord& key) {
  const auto pressed = [&](const KeyBinding& binding) { return KeyMatches(key, binding); };
  if (std::none_of(std::begin(kSetupKeys), std::end(kSetupKeys), pressed)) return false;
  RunToBoot().setup_requested = true;
  return true;
}

bool TakeBootMenuKey(const KeyRecord& key) {
  if (!KeyMatches(key, kBootMenuKey)) return false;
  static bool announced = false;
  // The message only explains the wait; the boot menu opens all the same.
  if (!std::exchange(announced, true)) (void)PostShowMessage(OwnText(StringId::EnteringBootMenu));
  PendingBootFlow() = BootFlowCode::BootMenu;
  return true;
}

bool TakeBootOptionKey(const KeyRecord& key) {
  for (const KeyOption& option : KeyOptions()) {
    if (!KeyMatches(key, {efi::ScanCode{option.scan_code}, option.character, option.shift_state})) continue;
    ChooseKeyOptionFlow(option.boot_option);
    return true;
  }
  return false;
}

bool PostKeyBindingCheck(const KeyRecord& key) {
  for (const KeyBindingCheck check : KeyBindingChecks()) {
    if (const BootFlowHandler handler = check(key)) {
      ChooseKeyBindingFlow(handler);
      return true;
    }
  }
  return false;
}

void ActOnKey(const KeyRecord& key) {
  if (TakeSetupKey(key) || TakeBootMenuKey(key) || TakeBootOptionKey(key) || PostKeyBindingCheck(key)) return;
  if (!QuietBootActive() || !KeyMatches(key, kLeaveLogoKey)) return;
  QuietBootActive() = false;
  PostRemoveLogo();
  CallHook<HookId::LeaveQuietBoot>();
  PostShowTextScreen();
}

}  // namespace

void PollPostHotKeys() {
  efi::KeyCodeProtocol* keys = ConsoleKeyCodes();
  if (!keys || !SystemTable().con_in || RunToBoot().setup_requested || PendingBootFlow() != BootFlowCode::Normal)
    return;
  while (const Result<KeyRecord> key = ReadKeyAndDropRest(*keys)) ActOnKey(*key);
}

void RegisterKeyBindingCheck(KeyBindingCheck check) { KeyBindingChecks().push_back(check); }

void PostTextDefaultsHook() {
  TheMessageArea().Reset(kFallbackTextGeometry);
  BootFlowCheckOsIndications();
}

}  // namespace ovi
