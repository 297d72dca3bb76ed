// What runs at each hook, in call order. Every hook has a row, so no default runs unless a board drops one.
#include "boot/board_hooks.h"
#include "boot/boot_now.h"
#include "boot/browser_state.h"
#include "boot/device_names.h"
#include "boot/drive_unlock.h"
#include "boot/logo.h"
#include "boot/page_visibility.h"
#include "boot/password.h"
#include "boot/password_scramble.h"
#include "boot/post_hot_keys.h"
#include "boot/secure_boot.h"
#include "boot/setup_value_hooks.h"
#include "boot/shadow_tables.h"
#include "boot/text_boot_menus.h"
#include "core/hooks.h"
#include "driver/wiring.h"
#include "gui/frontend/hooks/board_hooks.h"
#include "gui/frontend/hooks/cpu_family_hooks.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "textui/action_object.h"
#include "textui/application/clock_controls.h"
#include "textui/color_scheme.h"

namespace ovi {
namespace {

// What a board that drops a row cannot do without.
void SetHookDefaults() {
  Hook<HookId::DriverStart>().SetDefault(PostTextDefaultsHook);
  Hook<HookId::QuietBootScreen>().SetDefault(ShowPostLogo);
  Hook<HookId::ConsoleInReady>().SetDefault(CheckUserPasswordAtPost);
  Hook<HookId::PollHotKeys>().SetDefault(PollPostHotKeys);
  Hook<HookId::KeyToAction>().SetDefault(KeyToAction);
  Hook<HookId::MouseEventToAction>().SetDefault(MouseEventToAction);
  Hook<HookId::ColorScheme>().SetDefault(GetColorScheme);
  Hook<HookId::EncodePassword>().SetDefault(ScramblePasswordText);
  Hook<HookId::SetupEntry>().SetDefault(CheckAdminPasswordAtPost);
  Hook<HookId::FormsParsed>().SetDefault(ApplyPageVisibilityTable);
  Hook<HookId::LoadDefaultsCommand>().SetDefault(ExitPageCommandHook);
  Hook<HookId::TextBootMenu>().SetDefault(BbsMenuPopup);
  Hook<HookId::BootMenu>().SetDefault(BootAllExceptSelected);
}

void FillStartUpHooks() { Hook<HookId::DriverStart>().Register({PostTextDefaultsHook, InstallBrowserStateProtocol}); }

void FillPostHooks() {
  Hook<HookId::QuietBootScreen>().Register({ShowPostLogo, ClearBoardLineAtLowResolution, ResetIfPending,
                                            LargeDisplayLogoHook, SignalConsoleReadyGroup,
                                            ShowBoardImageAtHighResolution});
  Hook<HookId::ConsoleInReady>().Register({CheckUserPswHook, HddSecurityNotifyInit});
  Hook<HookId::TextPostScreenShown>().Register({SignalConsoleReadyGroup});
  Hook<HookId::PollHotKeys>().Register({PollPostHotKeys, CallPollProtocolHook});
}

void FillInputHooks() {
  Hook<HookId::KeyToAction>().Register({KeyToAction});
  Hook<HookId::MouseEventToAction>().Register({MouseEventToAction});
  Hook<HookId::ColorScheme>().Register({GetColorScheme});
  Hook<HookId::EncodePassword>().Register({ScramblePasswordText});
}

void FillSetupHooks() {
  Hook<HookId::SetupEntry>().Register({CheckAdminPasswordAtPost, RenameBootDevicesHook, CallSetupEntryProtocolHook});
  Hook<HookId::FormsParsed>().Register(
      {ApplyPageVisibilityTable, text::InstallDateTimeHandlers, CpuFamilyHookA, CpuFamilyHookB});
  Hook<HookId::LoadDefaultsCommand>().Register({ExitPageCommandHook});
  Hook<HookId::SetupRunStart>().Register({CsmDefaultsHook, InstallExtProtocol});
  Hook<HookId::ValuesSaved>().Register({IncrementUpdateCount});
  Hook<HookId::DefaultsLoaded>().Register({SecureBootStateHook, PcrBitmapHook});
  Hook<HookId::ChangesDiscarded>().Register({SecureBootStateHook});
  Hook<HookId::BeforeReset>().Register({ClearCmosFlag84, DisableDriveSettingsPreservation});
}

void FillBootHooks() {
  Hook<HookId::BeforeLegacyBoot>().Register({SelectDisplayModeFromEdid, ClearShadowRegionHook});
  Hook<HookId::AfterLegacyBoot>().Register({ClearLastBootVariable, BootCurrentHook});
  Hook<HookId::BeforeUefiBoot>().Register(
      {SelectDisplayModeFromEdid, PassFirmwareTablesHook, CallBootProtocolStartHook, FindWindowsBootManager});
  Hook<HookId::AfterUefiBoot>().Register({CallBootProtocolReturnHook});
  Hook<HookId::TextBootMenu>().Register({ShowPostBootMenu});
  Hook<HookId::BootMenu>().Register({SetBbsPopupCalled});
}

// The points of the flow at which this board adds nothing, and the reserved hooks.
void FillEmptyRows() {
  Hook<HookId::BeforeBoot>().Register({});
  Hook<HookId::RunToBootEntry>().Register({});
  Hook<HookId::PostWaitPass>().Register({});
  Hook<HookId::Reserved10>().Register({});
  Hook<HookId::Reserved11>().Register({});
  Hook<HookId::Reserved12>().Register({});
  Hook<HookId::Reserved13>().Register({});
  Hook<HookId::KeyRefused>().Register({});
  Hook<HookId::UserDefaultsRestored>().Register({});
  Hook<HookId::DefaultsCachesBuilt>().Register({});
  Hook<HookId::ValueChanged>().Register({});
  Hook<HookId::BootNow>().Register({});
  Hook<HookId::PostScreenStarted>().Register({});
  Hook<HookId::Reserved24>().Register({});
  Hook<HookId::LeaveQuietBoot>().Register({});
  Hook<HookId::Reserved27>().Register({});
}

}  // namespace

void FillHookTable() {
  SetHookDefaults();
  FillStartUpHooks();
  FillPostHooks();
  FillInputHooks();
  FillSetupHooks();
  FillBootHooks();
  FillEmptyRows();
}

}  // namespace ovi
