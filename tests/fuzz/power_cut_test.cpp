#include "board/main_formset/forms.h"
#include "boot/boot_option_list.h"
#include "core/exit_commands.h"
#include "core/variables/variable_cache.h"
#include "tests/driver/setup_run.h"
#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {
namespace {

// Disables the first boot option, changes settings in several variables, and saves through F10.
// The power goes just before the write with that number. False when the save had fewer.
bool SaveUntilPowerCut(size_t cut) {
  EnterSetup();
  WithinSetup([] {
    const OptionOrder order = BootOptions().CachedOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(VarSetNumber(VariableIndex::BootOrder, 0, sizeof(uint16_t), DisabledBootNumber()), Status::Success);
    Edit(BOARD_FIELD(core_ratio), 40);
    Edit(board::FirstWord(board::store::kTimeout), 1);
    Edit(board::kQuietBoot, 0);
  });
  Press(efi::ScanCode::F10);
  SetFaultRule([first = CallCount(Call::SetVariable), cut](Call call) {
    if (call == Call::SetVariable && CallCount(call) - first > cut) StopMachine(std::nullopt);
    return Status::Success;
  });
  ClickText(u"Ok");
  EXPECT_TRUE(RunUntil([] { return Halted() || ResetSeen(); }));
  return Halted();
}

TEST_F(BedTest, AfterAPowerCutAtAnyWriteOfASaveTheMachineStillBootsAndEntersSetup) {
  for (const char* name : {"first", "second"})
    Drive::Attach({.bus = Bus::Sata}).Put(kDefaultLoader, OperatingSystem(name));
  const VariableName completed{u"SaveCompleted", board::kBoardGuid};

  size_t cut = 0;
  for (; !ReadVariable(completed) && !HasFailure(); ++cut) {
    SCOPED_TRACE(cut);
    for (const ListedVariable& variable : ListVariables()) (void)DeleteVariable(variable);
    InEarlierBoot([&] {
      const bool was_cut = SaveUntilPowerCut(cut);
      StopFailing();
      if (!was_cut) (void)WriteVariable(completed, efi::kVariableStored, Bytes{1});
    });
    OnAnotherMachine([] {
      EnterSetup();
      Press(efi::ScanCode::Escape);
      ClickText(u"Ok");
      ClickText(u"Continue Booting");
      EXPECT_TRUE(RunUntil(Halted));
      EXPECT_EQ(Launches().size(), 1u);
    });
  }
  EXPECT_GT(cut, 5u);
}

}  // namespace
}  // namespace ovi::bed
