/*
 * Checks that the hook run after the forms are parsed notes the processor's settings variable only
 * when both the CPUID signature and the package type fit.
 */
#include "gui/frontend/hooks/cpu_family_hooks.h"

#include "core/hooks.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "platform/settings.h"
#include "tests/driver/setup_run.h"

namespace ovi::bed {
namespace {

TEST_F(SetupRunTest, TheProcessorsSettingsAreNotedOnlyForItsOwnFamilyAndPackage) {
  EXPECT_EQ(WriteVariable({u"Cpu", settings::kCpuFamilyBVariable}, efi::kVariableStored, Bytes{4, 2}), Status::Success);
  Tables().AddVariable({.guid = settings::kCpuFamilyBVariable, .name = u"Cpu", .flags = VariableFlag::EfiVariable});
  // The table has just gained a variable, so the caches must grow to have an entry for it.
  GrowVariableCaches();
  const auto noted_on = [](uint32_t signature, uint32_t package) {
    Hardware().cpuid[0x80000001] = {.eax = signature, .ebx = package << 28};
    CallHook<HookId::FormsParsed>();
    return ProcessorSettingsAtStart();
  };
  // The package type sits in the top four bits of EBX: 2 becomes 0x20000000. The two mismatches
  // come first, so that nothing noted by the match can be left over for them.
  EXPECT_EQ(noted_on(0x810F11, 1), std::nullopt);
  EXPECT_EQ(noted_on(0x800F11, 2), std::nullopt);
  EXPECT_EQ(noted_on(0x810F11, 2), (Bytes{4, 2}));
}

}  // namespace
}  // namespace ovi::bed
