/*
 * Drives the Ovi page with keys, clicks and drags, and checks it against pictures, texts, stored
 * variables and the programs that get launched. Open starts the machine and presses F7, which
 * switches between this page and the Advanced page. What is chosen here passes to the pending
 * settings on leaving the page or saving, and to the stored variables only on saving. Tests that
 * need a restart put their first part into InEarlierBoot and then start the machine anew.
 */
#include "gui/frontend/ovi_page/ovi_page.h"

#include "base/format.h"
#include "board/sensors.h"
#include "core/languages.h"
#include "gui/controls/graph_control.h"
#include "gui/controls/spinner_control.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/board_info/info_text.h"
#include "gui/frontend/board_info/tuning_mode.h"
#include "gui/frontend/ovi_page/ovi_layout.h"
#include "platform/board/board_services.h"
#include "platform/protocols.h"
#include "resources/images/controls.h"
#include "resources/images/ovi_page.h"
#include "tests/boot/load_options_fixture.h"
#include "tests/driver/setup_run.h"
#include "tests/gui/frontend/board_drives.h"
#include "tests/gui/frontend/setup_fixture.h"
#include "tests/gui/frontend/text_fit.h"

namespace ovi::bed {
namespace {

using board::Sensor;
using efi::ScanCode;
using ovi_layout::Id;

class OviPageTest : public LoadOptionsTest {
 protected:
  // F7 is pressed from the Advanced page, so this does not suit a setup that opens on the Ovi page
  // at once.
  static void Open(board::Omitted omitted = {}) {
    EnterSetup(nullptr, omitted);
    Press(ScanCode::F7);
    ASSERT_TRUE(TheRun().OviPageShown());
  }

  // The language is captured by value, as the change is made inside the running setup. The page is
  // then shown again, to take up the new texts.
  static void Speak(const std::string& language) {
    WithinSetup([language] {
      SetCurrentLanguage(language);
      TheRun().RequestReshow();
    });
  }

  static ItemNode& Item(Id id) { return The<OviPage>().item(id); }
  // Only for items whose value is a string; std::get fails on any other kind.
  static std::u16string Text(Id id) { return std::get<std::u16string>(Item(id).value()); }
  static void ClickItem(Id id) { ClickView(*Item(id).view()); }
  static bool CpuFanTurns() { return Item(Id::FanSpinner).control<SpinnerControl>()->IsRunning(); }

  // With everything that moves held at its first frame.
  static testing::AssertionResult StillPageMatches(const std::string& picture) {
    // The cycle callback is taken off as well, since it could go on driving a spinner that the
    // picture needs at rest.
    const auto hold = [](ItemNode& item, uint16_t image) {
      SpinnerControl& spinner = *item.control<SpinnerControl>();
      spinner.SetCycleCallback(nullptr);
      spinner.SetTurning(false);
      spinner.SetPrimaryImage(image);
    };
    hold(Item(Id::HeaderBanner), ImageId::HeaderBanner);
    hold(Item(Id::FooterBanner), ImageId::FooterBanner);
    for (const auto& row : Item(Id::FanList).children()) {
      if (CpuFanTurns()) hold((*row)[Id::FanSpinner], ImageId::FanFast);
    }
    return ScreenMatches(picture);
  }

  // Each call writes the offsets of all eight sensors, with 0 for those not named, so it also
  // undoes the faults of an earlier call. A sensor's number is its index and must be below 8.
  static void Disturb(std::initializer_list<std::pair<Sensor, int32_t>> faults) {
    int32_t offsets[8] = {};
    for (const auto& [sensor, offset] : faults) offsets[static_cast<size_t>(sensor)] = offset;
    EXPECT_EQ(WriteVariable(board::kSensorOffsets, efi::kVariableStored, BytesOf(offsets)), Status::Success);
  }

  static bool ShowsRedIn(const View& view) {
    const Picture part = Screen().Crop(view.GetAbsX(), view.GetAbsY(), view.GetWidth(), view.GetHeight());
    // Red above 0xC0 with blue below 0x30 counts. White, 0xFFFFFF, fails by its blue; green is not
    // looked at, so an orange such as 0xFF8000 counts too.
    return std::ranges::any_of(part.pixels, [](uint32_t pixel) { return pixel >> 16 > 0xC0 && (pixel & 0xFF) < 0x30; });
  }

  static void DragOnto(std::u16string_view moved, std::u16string_view target) {
    ASSERT_TRUE(Shows(moved));
    ASSERT_TRUE(Shows(target));
    const View& from = *FindText(moved);
    // The pointer keeps the x of the moved item and takes only the y of the target, five pixels
    // inside each, so the drag is straight up or down.
    Drag(from.GetAbsX() + 5, from.GetAbsY() + 5, from.GetAbsX() + 5, FindText(target)->GetAbsY() + 5);
    Settle();
  }

  // The order of the children is the order of the rows, so this tells what a drag has done before
  // anything is saved.
  static Texts BootRows() {
    Texts names;
    for (const auto& row : Item(Id::BootList).children()) names.push_back(std::get<std::u16string>(row->value()));
    return names;
  }

  static void SaveAndReset() {
    Press(ScanCode::F10);
    PressEnter();
    ASSERT_TRUE(RunUntil([] { return ResetSeen().has_value(); }));
  }

  // Numbers follow the names from 1 up: {"a", "b", "c"} become options 1, 2 and 3, also stored as
  // the boot order in that sequence.
  void PutLoaders(const std::vector<std::string>& names) {
    OptionOrder order;
    for (const std::string& name : names) PutLoader(order.emplace_back(order.size() + 1), name);
    PutOrder(order);
  }
};

TEST_F(OviPageTest, F7AndTheButtonsSwitchBetweenThePages) {
  Open();
  EXPECT_TRUE(CpuFanTurns());
  Press(ScanCode::F7);
  EXPECT_TRUE(TheRun().AdvancedPageShown());
  // The fan is on the page just left, and must not go on turning out of sight.
  EXPECT_FALSE(CpuFanTurns());
  ClickText(u"OviMode(F7)");
  EXPECT_TRUE(TheRun().OviPageShown());
  ClickText(u"Advanced Mode(F7)");
  EXPECT_TRUE(TheRun().AdvancedPageShown());
}

TEST_F(OviPageTest, TheFanButtonHasTheTooltipOfTheAdvancedPage) {
  Open();
  PointAtText(u"Zorb Control");
  EXPECT_TRUE(Shows(u"Adjust your CPU & chassis fan"));
}

TEST_F(OviPageTest, LooksRightInFourLanguages) {
  FitProcessor();
  PutOption(1, u"Falcon Linux (SATA6G_1: Virtual SSD)", LoaderDrive().path());
  PutOption(2, u"UEFI: Pocket Drive 3.0, Partition 1 (15204MB)", LoaderDrive().path());
  PutOption(3, u"Rescue Disc", LoaderDrive().path().With(efi::path::kCdRom, Bytes(20)));
  PutOrder({1, 2, 3});
  EnterSetup();
  for (const std::string language : {"en-US", "de-DE", "ru-RU", "ja-JP"}) {
    // The language changes while the Advanced page is shown. The first F7 then opens the Ovi page
    // in it, and the second goes back for the next round.
    Speak(language);
    Press(ScanCode::F7);
    EXPECT_TRUE(StillPageMatches("ovi_page_" + language));
    Press(ScanCode::F7);
    Settle();
    // The crop is the right-hand strip of the screen, from x 844 to 1024.
    EXPECT_TRUE(MatchesPicture("hardware_monitor_" + language, Screen().Crop(844, 80, 180, 608)));
  }
}

TEST_F(OviPageTest, NoTextIsClippedInAnyLanguage) {
  FitProcessor();
  Open();
  // A chosen profile and another mode come first, so that their texts are measured as well.
  ClickItem(Id::DramProfile);
  ClickText(u"Profile#1");
  ClickItem(Id::PreviousMode);
  for (const LanguageEntry& language : Languages()) {
    Speak(language.code);
    EXPECT_TRUE(AllTextsFit()) << language.code;
  }
}

TEST_F(OviPageTest, KeyboardReachesEveryControl) {
  PutLoaders({"first", "second"});
  Open();
  // An open list lies over its neighbours, which must not change the order of the keys for good.
  PressEnter();
  PressEnter();
  Texts visited;
  // The text is noted before the key, so the first of the nine is where the focus stood at the
  // start.
  for (int step = 0; step < 9; ++step, Press(ScanCode::Down)) visited.push_back(FocusedText());
  EXPECT_EQ(visited, (Texts{u"Disabled", u"Zorb Control", u"", u"Normal", u"", u"Switch all", u"first", u"second",
                            u"Boot Menu(F8)"}));
  MoveFocusTo(u"Advanced Mode(F7)", ScanCode::Right);
  MoveFocusTo(u"Default(F5)", ScanCode::Left);
}

TEST_F(OviPageTest, ThumbnailShowsTheCurveChosenOnTheFanPage) {
  Open();
  // The graph is the last child of the card. Its y counts from the top, so a fan at full speed has
  // its point at 0.
  const auto curve = [] { return Item(Id::FanCurveCard).children().back()->control<GraphControl>()->GetPoints(); };
  EXPECT_GT(curve()[1].y, 50);
  ClickText(u"Zorb Control");
  ClickText(u"Full Speed");
  Press(ScanCode::Escape);
  ASSERT_TRUE(TheRun().OviPageShown());
  EXPECT_EQ(curve()[1].y, 0);
}

TEST_F(OviPageTest, BootMenuButtonBootsTheChosenEntry) {
  PutLoaders({"first", "second"});
  Open();
  ClickText(u"Boot Menu(F8)");
  ClickText(u"second");
  EXPECT_EQ(LaunchedNames(), Names{"second"});
}

TEST_F(OviPageTest, SettingsOpenSetupOnThisPageAndHideTheDrives) {
  InEarlierBoot([] {
    InstallBoard();
    Bytes setup = *ReadVariable(board::store::kSetup.variable);
    // The whole variable is read, two bytes are set and it is written back, so the other settings
    // stay as they were. The variable must exist by now, as the result is used without a test.
    setup[448] = setup[249] = 1;
    EXPECT_EQ(WriteVariable(board::store::kSetup.variable, efi::kVariableStored, setup), Status::Success);
  });
  EnterSetup();
  // No F7 was pressed: the settings stored in the earlier boot alone bring up this page.
  EXPECT_TRUE(TheRun().OviPageShown());
  EXPECT_TRUE(ShowsPart(u"DIMM_A1"));
  EXPECT_FALSE(ShowsPart(u"SATA6G_1"));
}

TEST_F(OviPageTest, ReadingsMoveAndTheChartFollows) {
  Open();
  const Id moving[] = {Id::CpuTemperature, Id::CoreVoltage, Id::FanSpeed};
  Texts before;
  for (const Id id : moving) before.push_back(Text(id));
  // From here on the readings may change with time, which the comparison with the texts noted
  // above needs.
  LetClockRun();
  RunFor(Seconds(12));
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(Text(moving[i]), before[i]);

  Disturb({{Sensor::CpuTemperature, 30}});
  RunFor(Seconds(8));
  const std::vector<kit::Point> line = Item(Id::History).control<GraphControl>()->GetPoints();
  // A hotter reading has a smaller y. The eight seconds after the jump must bring two points that
  // lie more than 15 above the first one, while the older points stay where they were.
  EXPECT_EQ(std::ranges::count_if(line, [&](kit::Point point) { return point.y < line.front().y - 15; }), 2);
}

TEST_F(OviPageTest, ReadingsOutOfRangeAreRedOnBothPages) {
  Open();
  EXPECT_FALSE(ShowsRedIn(*Item(Id::Body).view()));
  // Three kinds of fault: a temperature too high, a fan with no speed left and a rail too low. The
  // core voltage is left alone and must not turn red.
  Disturb({{Sensor::CpuTemperature, 50}, {Sensor::CpuFan, -9000}, {Sensor::Rail12V, -2000}});
  RunFor(Seconds(8));
  EXPECT_TRUE(ShowsRedIn(*Item(Id::CpuTemperature).view()));
  EXPECT_FALSE(ShowsRedIn(*Item(Id::CoreVoltage).view()));
  EXPECT_EQ(Text(Id::FanSpeed), std::u16string(info_text::kGrey) + u"N/A");
  EXPECT_FALSE(CpuFanTurns());

  Press(ScanCode::F7);
  RunFor(Seconds(5));
  // The offset of -2000 brings the rail down to 10.032 V. The colour is part of the text, so the
  // search finds the reading only if it is marked red.
  const std::u16string low = std::u16string(info_text::kRed) + u"10.032 V";
  ASSERT_TRUE(Shows(low));
  EXPECT_TRUE(ShowsRedIn(*FindText(low)));
}

TEST_F(OviPageTest, WithoutTheServicesEverythingIsNotAvailable) {
  Open({"processor", "memory", "dram-profile", "hardware-monitor"});
  RunFor(Seconds(4));
  EXPECT_TRUE(StillPageMatches("ovi_page_without_services"));
  Press(ScanCode::F7);
  RunFor(Seconds(3));
  EXPECT_GE(std::ranges::count(ShownTexts(), u"N/A"), 11);
}

TEST_F(OviPageTest, DraggingDecidesWhatBootsAndLosesNoOption) {
  InEarlierBoot([&] {
    OptionOrder order;
    // The order starts as 12 down to 1, with 11 hidden and 9 inactive, so ten rows are left to
    // show.
    for (uint16_t number = 12; number >= 1; --number) {
      const Attributes attributes = number == 11  ? kActive | efi::LoadOptionFlag::Hidden
                                    : number == 9 ? kInactive
                                                  : kActive;
      PutLoader(order.emplace_back(number), Format("os%d", number), attributes);
    }
    PutOrder(order);
    Open();
    ClickText(u"Switch all");
    EXPECT_EQ(BootRows().size(), 10u);
    EXPECT_FALSE(Shows(u"os11") || Shows(u"os9") || Shows(u"Ovi System Tuning"));
    // The last row goes to the top: 1, 12, 10, 8 and so on down to 2.
    DragOnto(u"os1", u"os12");
    EXPECT_TRUE(StillPageMatches("ovi_page_boot_order"));
    SaveAndReset();
  });
  for (uint16_t number = 1; number <= 12; ++number) {
    LoaderDrive().Put(Format(u"\\os%d", number), Program(Format("os%d", number)));
  }
  StartMachine();
  ASSERT_TRUE(RunUntil([] { return !Launches().empty(); }));
  EXPECT_EQ(LaunchedNames().front(), "os1");
  OptionOrder order = Stored();
  // Each erase must find its number once, which shows that the two options without a row are still
  // in the stored order. What is left is the order of the rows.
  EXPECT_EQ(std::erase(order, 11) + std::erase(order, 9), 2u);
  EXPECT_EQ(order, (OptionOrder{1, 12, 10, 8, 7, 6, 5, 4, 3, 2}));
  EXPECT_FALSE(BootOptionFindByNumber(9)->active());
}

TEST_F(OviPageTest, DraggedOrderSurvivesAPageChangeButNotADiscard) {
  PutLoaders({"a", "b", "c"});
  Open();
  // A row dragged up lands before its target: a, b, c becomes c, a, b.
  DragOnto(u"c", u"a");
  Press(ScanCode::F7);
  Press(ScanCode::F7);
  EXPECT_EQ(BootRows(), (Texts{u"c", u"a", u"b"}));
  // Dragged down, a lands after b, giving c, b, a, which are the options 3, 2 and 1. Leaving the
  // page then puts that order into the pending settings.
  DragOnto(u"a", u"b");
  Press(ScanCode::F7);
  EXPECT_EQ(Cached(), (OptionOrder{3, 2, 1}));

  // F2 and Enter on the Advanced page discard what is pending, so the rows go back to the stored
  // order and saving changes nothing.
  Press(ScanCode::F2);
  PressEnter();
  Press(ScanCode::F7);
  EXPECT_EQ(BootRows(), (Texts{u"a", u"b", u"c"}));
  SaveAndReset();
  EXPECT_EQ(Stored(), (OptionOrder{1, 2, 3}));
}

TEST_F(OviPageTest, LoadingDefaultsUndoesWhatWasChosenOnThePage) {
  PutLoaders({"a", "b"});
  Open();
  DragOnto(u"b", u"a");
  ClickItem(Id::NextMode);
  ClickItem(Id::DramProfile);
  ClickText(u"Profile#1");
  ClickText(u"Default(F5)");
  PressEnter();
  EXPECT_EQ(BootRows(), (Texts{u"a", u"b"}));
  EXPECT_EQ(Text(Id::Mode), u"Normal");
  EXPECT_EQ(Text(Id::DramProfileName), u"Disabled");

  // The rows are new, and must know their options all the same.
  DragOnto(u"b", u"a");
  SaveAndReset();
  EXPECT_EQ(Stored(), (OptionOrder{2, 1}));
  // The mode is back at Normal, which is stored as 1.
  EXPECT_EQ(bed::Stored(SETUP_FIELD(tuning_mode)), 1u);
}

TEST_F(OviPageTest, TuningModesGoRoundAndTakeEffectOnSaving) {
  Open();
  const auto step = [](Id button) {
    ClickItem(button);
    return Text(Id::Mode);
  };
  // The round is Normal, Tarv Optimal, Power Saving and Normal again. The dial and the name of the
  // mode step forward like the next button.
  EXPECT_EQ(step(Id::NextMode), u"Tarv Optimal");
  EXPECT_EQ(step(Id::TuningDial), u"Power Saving");
  EXPECT_EQ(step(Id::PreviousMode), u"Tarv Optimal");
  EXPECT_EQ(step(Id::PreviousMode), u"Normal");
  EXPECT_EQ(step(Id::PreviousMode), u"Power Saving");
  EXPECT_EQ(step(Id::Mode), u"Normal");

  // This processor has no power-saving mode.
  FitProcessor(0x800F82);
  EXPECT_EQ(step(Id::PreviousMode), u"Tarv Optimal");
  EXPECT_EQ(step(Id::NextMode), u"Normal");
  EXPECT_EQ(step(Id::NextMode), u"Tarv Optimal");

  // Stepping alone leaves the settings untouched; saving then stores 2 for Tarv Optimal and sets
  // the performance boost along with it.
  EXPECT_EQ(GetTuningMode(), TuningMode::Normal);
  SaveAndReset();
  EXPECT_EQ(bed::Stored(SETUP_FIELD(tuning_mode)), 2u);
  EXPECT_EQ(bed::Stored(OVI_FIELD(kOverclock, efi::OverclockSettings, performance_boost)), 1u);
}

TEST_F(OviPageTest, OverclockingFormShowsTheRegulatorsReadings) {
  EnterSetup();
  WithinSetup([] { TheRun().roles().advanced_page->GoToForm(BoardPage(FormId::Overclocking).index); });
  Press(ScanCode::End);
  Settle();
  EXPECT_TRUE(Shows(u"1.025V"));
  EXPECT_TRUE(Shows(u"1.200V"));
}

TEST_F(OviPageTest, ADiscardedModeIsNotTakenForACustomizedOne) {
  Open();
  ClickItem(Id::NextMode);
  Press(ScanCode::F7);
  // Leaving the page has passed the mode to the pending settings, so the discard that follows has
  // something to undo.
  EXPECT_EQ(GetTuningMode(), TuningMode::Optimal);
  Press(ScanCode::F2);
  PressEnter();
  Press(ScanCode::F7);
  EXPECT_EQ(Text(Id::Mode), u"Normal");
}

TEST_F(OviPageTest, ADramProfileIsWhatTheMemoryRunsWithAfterTheRestart) {
  InEarlierBoot([] {
    Open();
    ClickItem(Id::DramProfile);
    ClickText(u"Profile#1");
    EXPECT_EQ(Text(Id::DramProfileName), u"DDR4-3200 16-18-18-36 1.35V");
    SaveAndReset();
  });
  Open();
  EXPECT_TRUE(Shows(u"Profile#1"));
  EXPECT_TRUE(ShowsPart(u"16384 MB (DDR4 3200MHz)"));

  // The protocol's own function is replaced, so the next time the page is shown it is told of
  // option 7, which must appear as Disabled. A lambda without captures fits, as it converts to a
  // plain function pointer.
  LocateProtocol<efi::DramProfileProtocol>()->GetSelection = [](uint8_t* option) {
    *option = 7;
    return Status::Success;
  };
  Press(ScanCode::F7);
  EXPECT_TRUE(Shows(u"1.350 V"));
  Press(ScanCode::F7);
  EXPECT_EQ(std::ranges::count(ShownTexts(), u"Disabled"), 2);
}

}  // namespace
}  // namespace ovi::bed
