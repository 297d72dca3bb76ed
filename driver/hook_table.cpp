// What runs at each hook, in call order. A hook without a row runs nothing.
#include "boot/logo.h"
#include "boot/page_visibility.h"
#include "boot/password.h"
#include "boot/post_hot_keys.h"
#include "core/exit_commands.h"
#include "core/hooks.h"
#include "driver/wiring.h"
#include "gui/frontend/hooks/board_hooks.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "textui/action_object.h"
#include "textui/color_scheme.h"

namespace ovi {
namespace {

void FillStartUpHooks() { Hook<HookId::DriverStart>().Register({PostTextDefaultsHook}); }

void FillPostHooks() {
  Hook<HookId::QuietBootScreen>().Register({ShowPostLogo, ClearBoardLineAtLowResolution, ResetIfPending,
                                            LargeDisplayLogoHook, ShowBoardImageAtHighResolution});
  Hook<HookId::ConsoleInReady>().Register({CheckUserPasswordAtPost});
  Hook<HookId::PollHotKeys>().Register({PollPostHotKeys});
}

void FillInputHooks() {
  Hook<HookId::KeyToAction>().Register({KeyToAction});
  Hook<HookId::MouseEventToAction>().Register({MouseEventToAction});
  Hook<HookId::ColorScheme>().Register({GetColorScheme});
}

void FillSetupHooks() {
  Hook<HookId::SetupEntry>().Register({CheckAdminPasswordAtPost});
  Hook<HookId::FormsParsed>().Register({ApplyPageVisibilityTable});
  Hook<HookId::LoadDefaultsCommand>().Register({ExitLoadDefaults});
  Hook<HookId::SetupRunStart>().Register({InstallExtProtocol});
}

void FillBootHooks() {
  Hook<HookId::BeforeLegacyBoot>().Register({SelectDisplayModeFromEdid});
  Hook<HookId::AfterLegacyBoot>().Register({BootCurrentHook});
  Hook<HookId::BeforeUefiBoot>().Register({SelectDisplayModeFromEdid});
}

}  // namespace

void FillHookTable() {
  FillStartUpHooks();
  FillPostHooks();
  FillInputHooks();
  FillSetupHooks();
  FillBootHooks();
}

}  // namespace ovi
