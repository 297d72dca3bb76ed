#include <set>

#include "base/device_path.h"
#include "board/firmware_forms.h"
#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "board/string_table.h"
#include "boot/password.h"
#include "core/announcements.h"
#include "core/exit_commands.h"
#include "core/flow_state.h"
#include "core/forms/callbacks.h"
#include "core/forms/conditions.h"
#include "core/forms/control_template.h"
#include "core/forms/formset_list.h"
#include "core/forms/options.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_data.h"
#include "core/model/setup_tables.h"
#include "core/setup_entry.h"
#include "core/variables/variable_cache.h"
#include "platform/board/defaults_store.h"
#include "platform/hii_packages.h"
#include "platform/uefi/load_option.h"
#include "resources/board_strings/main.h"
#include "tests/bed/faults.h"
#include "tests/driver/setup_run.h"

namespace ovi::bed {
namespace {

class MainFormset : public BedTest {
 protected:
  MainFormset() {
    LoadQuietDriver();
    EXPECT_EQ(WriteVariable(efi::kBootOrderVariable, efi::kVariableStored, Bytes{7, 0}), Status::Success);
    const efi::LoadOptionHeader header{1, sizeof(efi::DevicePathProtocol)};
    EXPECT_EQ(
        WriteVariable({u"Boot0007", efi::kGlobalVariableGuid}, efi::kVariableStored,
                      ByteWriter().Write(header).TerminatedUtf16(u"Old disk").Append(DevicePath().bytes()).bytes()),
        Status::Success);
    AnnounceEvent(announcement::kSetupEntry);
    OpenForms();
  }

  static std::vector<const ControlRecord*> Controls() {
    std::vector<const ControlRecord*> controls;
    for (const PageIndex page : FindFormset(BoardPage(FormId::Root).handle)->pages) {
      controls.insert(controls.end(), Tables().pages[page].controls.begin(), Tables().pages[page].controls.end());
    }
    return controls;
  }
};

TEST_F(MainFormset, ComesFromTheSetupDataWithEveryKindOfQuestionAndList) {
  EXPECT_TRUE(FindFormset(BoardPage(FormId::Root).handle)->from_setup_data);
  EXPECT_EQ(BoardPage(FormId::CpuFan).parent, BoardPage(FormId::Monitor).index);

  std::set<ControlType> types;
  std::set<ActionKind> lists;
  std::set<uint16_t> ids;
  for (const ControlRecord* control : Controls()) {
    types.insert(control->type);
    const std::optional<ControlTemplate> marked = FindConditionOpcode(*control);
    if (marked && marked->value == ControlTemplate::kRepeated) lists.insert(marked->action->kind);
    if (IfrIsQuestion(control->opcode)) EXPECT_TRUE(ids.insert(control->question_id).second) << control->question_id;
  }
  using enum ControlType;
  EXPECT_EQ(types, (std::set{Reference, Text, Date, Time, OneOf, Subtitle, InconsistentIf, CheckBox, Numeric, Password,
                             OrderedList, String, NoSubmitIf, Action, ResetButton}));
  using Kind = ActionKind;
  EXPECT_EQ(lists, (std::set{Kind::BootEntry, Kind::EntryTable, Kind::Language, Kind::LegacyGroup, Kind::DriveSecurity,
                             Kind::DynamicPage, Kind::DriverHealth, Kind::DriverHealthController, Kind::DriverOption}));
}

TEST_F(MainFormset, TheFactorySettingsAreItsDefaultsWithOrWithoutTheStores) {
  const VariableCache factory = CurrentValues();
  EXPECT_EQ(DeleteVariable(efi::kStdDefaults), Status::Success);
  OpenForms();
  ExitLoadDefaults(StandardDefaults());
  for (const ControlRecord* control : Controls()) {
    EXPECT_TRUE(SameBytes(CurrentValues().Value(control->variable), factory.Value(control->variable)))
        << control->prompt;
  }
  EXPECT_EQ(*ReadVariable(efi::kDefaultBootOrder), (Bytes{7, 0}));
}

TEST_F(MainFormset, TheUserLevelCanChangeOnlyTheLanguageAndItsOwnPassword) {
  // These bring out the questions that are hidden at first.
  for (const board::Field field :
       {BOARD_FIELD(overclock_tuner), BOARD_FIELD(core_voltage_mode), BOARD_FIELD(wake_on_alarm)}) {
    Edit(field, 1);
  }
  const auto editable = [] {
    std::vector<std::u16string> prompts;
    for (const ControlRecord* control : Controls()) {
      const bool has_value = IfrGetStorageWidth(control->opcode) != 0;
      if (has_value && CheckControlCondition(*control) == ConditionResult::Shown) {
        prompts.push_back(HiiText(control->handle, control->prompt));
      }
    }
    return prompts;
  };
  EXPECT_GT(editable().size(), 60u);
  SetAccessLevel(SystemAccessLevel::User);
  const auto expect_restricted = [&] {
    EXPECT_EQ(VarSetNumber(VariableIndex::SystemAccess, 0, 1, 1), Status::Success);
    EXPECT_EQ(editable(), (std::vector<std::u16string>{u"System Language", u"User Password"}));
    EXPECT_EQ(CheckControlCondition(BoardQuestion(board::question::OfAction(ConfirmAction::EnterFlashUtility))),
              ConditionResult::Suppressed);
    EXPECT_EQ(CheckControlCondition(BoardQuestion(board::question::OfAction(ConfirmAction::OptimizedDefaults))),
              ConditionResult::GrayedOut);
  };
  expect_restricted();

  SCOPED_TRACE("with setup data that was made for other forms");
  DriverInitCleanup();
  SetupData outdated = Blob();
  ++outdated.forms_package_lengths.front();
  IndexSetupData(std::move(outdated));
  OpenForms();
  ASSERT_TRUE(FindFormset(BoardPage(FormId::Root).handle)->parsed);
  expect_restricted();
}

TEST_F(MainFormset, ItsDriverShowsReadingsAndAppliesPresets) {
  const OneOfOptions fan = GetOneOfOptions(BoardQuestion(board::SensorRows()[2].field()));
  EXPECT_TRUE(HiiGetStringForLanguage(fan.package, fan.options[0].text, "ko-KR")->ends_with(u" RPM"));

  ASSERT_EQ(*VarGetNumber(VariableIndex::EntryTable, 0, 2), 3u);
  Edit(BOARD_FIELD(base_clock), 101);
  EXPECT_EQ(CallConfigAccessChanged(fan.package, board::question::kPreset, 2), Status::Success);
  EXPECT_EQ(Cached(BOARD_FIELD(memory_frequency)), 3200u);
  EXPECT_EQ(Cached(BOARD_FIELD(base_clock)), 101u);
  EXPECT_EQ(Stored(BOARD_FIELD(memory_frequency)), 0u);
}

// A reading or a version reads the same in every language, and costs one write of the package, not one per language.
TEST_F(MainFormset, ItsValuesAreWrittenOnceAndShowInEveryLanguage) {
  const efi::HiiHandle package = BoardPage(FormId::Root).handle;
  const size_t writes = CallCount(Call::SetString);
  CallFormCallBackForAll(FormAction::Retrieve);
  EXPECT_EQ(CallCount(Call::SetString) - writes, board::SensorRows().size());

  for (const StringToken value : {board::Text::BiosVersionValue, board::Text::TotalMemoryValue,
                                  board::SensorRows()[0].reading, board::SensorRows().back().reading}) {
    const std::u16string english = *HiiGetStringForLanguage(package, value, "en-US");
    EXPECT_NE(english, u"-");
    for (const char* language : {"fr-FR", "ja-JP", "ru-RU"}) {
      EXPECT_EQ(HiiGetStringForLanguage(package, value, language), english) << value << " " << language;
    }
  }
}

// The clock waits out its update whenever a read meets it, so a page of readings must not read it for each one.
TEST_F(MainFormset, ItsReadingsSampleTheClockOnceASecond) {
  LetClockRun();
  const auto clock_reads = [] {
    const size_t before = CallCount(Call::GetTime);
    CallFormCallBackForAll(FormAction::Retrieve);
    return CallCount(Call::GetTime) - before;
  };
  (void)clock_reads();
  EXPECT_EQ(clock_reads(), 0u);
  RunFor(Seconds(1));
  EXPECT_EQ(clock_reads(), 1u);
}

TEST_F(MainFormset, TheRemovalPageOffersTheBootOptionsByName) {
  const ControlRecord& question = *Tables().pages.back().controls.at(0);
  EXPECT_EQ(question.variable, VariableIndex::DeleteBootOption);
  const OneOfOptions offered = GetOneOfOptions(question);
  ASSERT_EQ(offered.options.size(), 2u);
  EXPECT_EQ(offered.options[1].value, 7u);
  EXPECT_EQ(HiiText(offered.package, offered.options[1].text), u"Old disk");

  // Each of its texts in every language, but none of the board's other texts: every change to a package costs the
  // database time in proportion to its size.
  EXPECT_EQ(HiiGetStringForLanguage(offered.package, question.prompt, "de-DE"), u"Startoption löschen");
  EXPECT_EQ(HiiGetStringForLanguage(offered.package, offered.options[0].text, "de-DE"), u"Auswählen");
  EXPECT_EQ(HiiGetStringForLanguage(offered.package, offered.options[1].text, "ja-JP"), u"Old disk");
  const size_t removal_list = ExportPackageList(offered.package)->size();
  EXPECT_LT(removal_list, ExportPackageList(BoardPage(FormId::Root).handle)->size() / 10);
}

// The firmware's HTTP boot forms would be one more page that offers nothing.
using FirmwareForms = BedTest;

// Its driver may have published it before the filter began to watch the database, or after.
TEST_F(FirmwareForms, TheListThatDeclaresTheHttpBootStoreGoesAtSetupEntry) {
  InstallBoard({"console-control", "form-filter"});
  ASSERT_EQ(LoadDriver(), Status::Success);
  const auto publish = [](board::FormDriver& driver, uint32_t instance, std::string_view store, StringToken title) {
    board::IfrBuilder ifr({.guid = Guid{instance}, .title = title});
    ifr.Varstore(1, Guid{instance}, store, 4);
    ifr.Form(1, title, [] {});
    board::StringTable strings;
    strings.Add(u"HTTP_BOOT_CONFIG_IFR_NVDATA");
    EXPECT_EQ(driver.Publish(ifr.Finish(), strings.Packages()), Status::Success);
  };
  board::FormDriver before(Guid{1}), after(Guid{2}), other(Guid{3});
  publish(before, 1, "HTTP_BOOT_CONFIG_IFR_NVDATA", 2);
  ASSERT_EQ(board::InstallFirmwareFormFilter(), Status::Success);
  publish(after, 2, "HTTP_BOOT_CONFIG_IFR_NVDATA", 2);
  publish(other, 3, "OTHER_NVDATA", 2);

  AnnounceEvent(announcement::kSetupEntry);
  const std::vector<efi::HiiHandle> lists = ListPackageLists();
  EXPECT_EQ(std::find(lists.begin(), lists.end(), before.hii_handle()), lists.end());
  EXPECT_EQ(std::find(lists.begin(), lists.end(), after.hii_handle()), lists.end());
  EXPECT_NE(std::find(lists.begin(), lists.end(), other.hii_handle()), lists.end());
}

}  // namespace
}  // namespace ovi::bed
