// What runs at each hook, in call order. A hook without a row runs nothing.
#include "core/exit_commands.h"
#include "core/hooks.h"
#include "driver/wiring.h"

namespace ovi {
namespace {

void FillStartUpHooks() {}

void FillPostHooks() {}

void FillInputHooks() {}

void FillSetupHooks() { Hook<HookId::LoadDefaultsCommand>().Register({ExitLoadDefaults}); }

void FillBootHooks() {}

}  // namespace

void FillHookTable() {
  FillStartUpHooks();
  FillPostHooks();
  FillInputHooks();
  FillSetupHooks();
  FillBootHooks();
}

}  // namespace ovi
