// The special links and the order questions of the board's own forms.
#include "boot/setup_actions.h"

#include "boot/legacy_groups.h"
#include "boot/order_questions.h"
#include "core/exit_commands.h"
#include "core/forms/control_template.h"
#include "core/forms/model_build.h"
#include "core/forms/question_value.h"
#include "core/model/setup_tables.h"
#include "tests/boot/load_options_fixture.h"

namespace ovi {
namespace {

// In list order: two UEFI options, and the BBS option of two disks.
class SetupActionsTest : public LoadOptionsTest {
 protected:
  SetupActionsTest() {
    for (int i = 0; i < 2; ++i) bed::Drive::Attach({.bus = bed::Bus::Sata});
    PutLoader(1, "one");
    PutLoader(2, "two");
    PutOrder({2, 1});
    StartDriver();
    SwitchCsmOn();
    EXPECT_EQ(InitSetupDataFromHii(), Status::Success);
    Load();
  }

  // The row at `position` of the first control of this type whose condition tests the variable.
  static ControlRecord Row(ControlType type, VariableIndex tested, uint16_t position = 0) {
    for (const ControlRecord& control : Tables().controls) {
      const std::optional<ControlTemplate> command = FindConditionOpcode(control);
      if (control.type != type || !command || command->variable != tested) continue;
      return command->value == ControlTemplate::kRepeated ? CopyRepeatedControl(control, position) : control;
    }
    ADD_FAILURE() << "no control for variable " << ToPosition(tested);
    return {};
  }

  static void Follow(VariableIndex tested, uint16_t position = 0) {
    bed::Start([=] {
      ControlRecord link = Row(ControlType::Reference, tested, position);
      EXPECT_TRUE(BootOverrideFromSetup(link, {}));
    });
  }
};

TEST_F(SetupActionsTest, AnEntryBootsUnlessAResetIsDue) {
  Follow(VariableIndex::BootMenuEntryCount, 1);
  EXPECT_TRUE(bed::RunToEnd());
  RequestReset();
  Follow(VariableIndex::BootMenuEntryCount, 0);
  EXPECT_TRUE(bed::RunUntil([] { return bed::ConsoleShows(u"Save configuration and reset?"); }));
  EXPECT_EQ(bed::LaunchedNames(), Names{"two"});
}

TEST_F(SetupActionsTest, TheShellStartsOrElseAWarningIsShown) {
  Follow(VariableIndex::LaunchShell);
  EXPECT_TRUE(bed::RunToEnd());
  EXPECT_EQ(bed::Launches().size(), 1u);

  bed::RemoveVolumeFile(FindConditionOpcode(Row(ControlType::Reference, VariableIndex::LaunchShell))->action->file);
  Follow(VariableIndex::LaunchShell);
  EXPECT_TRUE(bed::RunUntil([] { return bed::ConsoleShows(u"WARNING"); })) << bed::ConsoleText();
}

TEST_F(SetupActionsTest, EachOrderRowEditsItsOwnPlace) {
  ControlRecord second_option = Row(ControlType::OneOf, VariableIndex::BootOptionCount, 1);
  BootOrderQuestionBuildOptions(second_option, 1);
  EXPECT_EQ(EditControlNumber(second_option, 2), Status::Success);

  Follow(VariableIndex::LegacyGroupCount);
  EXPECT_EQ(VarGetNumber(VariableIndex::LegacyDeviceCount, 0, 2).value_or(0), 2u);
  ControlRecord second_device = Row(ControlType::OneOf, VariableIndex::LegacyDeviceCount, 1);
  LegacyGroupQuestionBuildOptions(second_device, 1);
  EXPECT_EQ(EditControlNumber(second_device, 0), Status::Success);

  EXPECT_EQ(SaveSetupValues(), Status::Success);
  Load();
  EXPECT_EQ(Stored(), (OptionOrder{1, 2, 0}));
  EXPECT_EQ(CachedLegacyGroup(*CurrentBbsOption())->entries, (std::vector<uint16_t>{1, 0}));
}

}  // namespace
}  // namespace ovi
