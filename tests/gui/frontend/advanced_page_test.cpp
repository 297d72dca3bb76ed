/*
 * Works the Advanced page with keys and the pointer and checks the texts shown, the focus, the
 * cached settings and, in places, a stored picture. Apart from the SendForm test, which starts the
 * browser itself, the tests enter setup with EnterSetup; passing BareAdvancedPage there leaves the
 * side panel and the favorites unfilled, so a test can supply its own. Drives, display modes and
 * the board's item control variable are put in place before setup is entered. Checks that follow a
 * click directly, without Settle, look at the page in the middle of its change on purpose.
 */
#include "base/format.h"
#include "board/main_formset/forms.h"
#include "board/sensors.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/advanced/advanced_frame.h"
#include "platform/board/board_item_control.h"
#include "platform/board/fan_control.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"
#include "tests/driver/setup_run.h"
#include "tests/gui/frontend/advanced_fixture.h"
#include "tests/gui/frontend/sample_forms.h"
#include "tests/gui/frontend/text_fit.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using AdvancedPageTest = SetupTest;

ItemNode& FrameItem(advanced::Id id) { return The<AdvancedPage>().item(id); }

Texts TabTitles() {
  Texts titles;
  for (const Ref<ItemNode>& tab : FrameItem(advanced::Id::TabBar).children()) {
    // std::get throws if a tab's value is anything but a string, so a tab without a title ends the
    // test here.
    titles.push_back(std::get<std::u16string>(tab->value()));
  }
  return titles;
}

// FindRow's result is dereferenced unchecked, so the question must have a row on the form that is
// open now.
SetupRow& RowOf(const ControlRecord& question) { return *The<AdvancedPage>().CurrentRows()->FindRow(question.key); }

bool IsSliding() { return !TheRun().app().TransitionsSettled(); }

// The Advanced page without those that fill its side panel and its first tab.
void BareAdvancedPage(SetupRun& run) { run.Get<AdvancedPage>(); }

TEST_F(AdvancedPageTest, OpensOnMainAndTheArrowsGoRoundTheTabs) {
  EnterSetup(BareAdvancedPage);
  EXPECT_EQ(TabTitles(),
            (Texts{u"My Favorites", u"Main", u"Overclocking", u"Advanced", u"Monitor", u"Boot", u"Tool", u"Exit"}));
  EXPECT_EQ(FocusedPrompt(), u"System Language");
  EXPECT_TRUE(AdvancedPageMatches("advanced/main"));

  // An empty form leaves the focus on its tab.
  Press(ScanCode::Left);
  EXPECT_TRUE(ShowsForm(FormId::Favorites));
  EXPECT_EQ(FocusedText(), u"My Favorites");
  using enum FormId;
  // Left from the first tab wraps round to Exit, and six more presses walk back to Main, where the
  // picture has to equal the one taken at the start.
  for (const FormId form : {Exit, Tool, Boot, Monitor, Advanced, Overclocking, Main}) {
    Press(ScanCode::Left);
    EXPECT_TRUE(ShowsForm(form));
  }
  // No key waited for a slide, and none of them left anything behind.
  EXPECT_TRUE(AdvancedPageMatches("advanced/main"));
}

TEST_F(AdvancedPageTest, ATabChangeSlidesUnlessItIsTheSameTabOrAnimationsAreOff) {
  EnterSetup();
  // Main is the tab already open, so a click on it has nothing to slide to.
  ClickText(u"Main");
  EXPECT_FALSE(IsSliding());
  ClickText(u"Boot");
  EXPECT_TRUE(IsSliding());
  Settle();

  Edit(SETUP_FIELD(animations_off), 1);
  // There is no Settle after this click: with animations off the new form must have replaced the
  // old one at once, which the two text checks below confirm.
  ClickText(u"Tool");
  EXPECT_FALSE(IsSliding());
  EXPECT_TRUE(Shows(u"Memory Module Information"));
  EXPECT_FALSE(Shows(u"Fast Boot"));
}

TEST_F(AdvancedPageTest, SubFormsAreRememberedByTheirTabAndLeftByTheBackRowOrEsc) {
  Drive::Attach().Put(kDefaultLoader, OperatingSystem("system"));
  EnterSetup();
  OpenTab(u"Advanced");
  FollowLink(u"Driver Health");
  EXPECT_EQ(FocusedText(), u"Advanced\\Driver Health");
  Press(ScanCode::Down);
  PressEnter();
  EXPECT_TRUE(ShowsForm(FormId::HealthControllers));

  // Going to another tab and back must bring up the Controllers form again, not the top form of
  // Advanced. The click on its back row would find nothing otherwise.
  OpenTab(u"Main");
  OpenTab(u"Advanced");
  ClickText(u"Advanced\\Driver Health\\Controllers");
  EXPECT_TRUE(ShowsForm(FormId::DriverHealth));
  Press(ScanCode::Escape);
  EXPECT_TRUE(ShowsForm(FormId::Advanced));
  // On the way back the focus lands on the link through which the sub-form was entered, not on the
  // first row.
  EXPECT_EQ(FocusedText(), u"Driver Health");

  // On a tab's top form there is nothing to go back to, so the same key now asks about quitting.
  // Cancel must leave the focus where it was.
  Press(ScanCode::Escape);
  EXPECT_TRUE(Shows(u"Quit without saving?"));
  ClickText(u"Cancel");
  EXPECT_EQ(FocusedText(), u"Driver Health");
}

TEST_F(AdvancedPageTest, EscOnATopFormDiscardsTheChangesAndLeadsToTheStartMenu) {
  Drive::Attach().Put(kDefaultLoader, OperatingSystem("system"));
  EnterSetup();
  OpenTab(u"Boot");
  Choose(u"Fast Boot", u"Enabled");
  Press(ScanCode::Escape);
  EXPECT_TRUE(Shows(u"Quit without saving?"));
  PressEnter();
  ASSERT_TRUE(Shows(u"What would you like to do?"));
  // Leaving setup alone starts no system; the loader runs only after Continue Booting is chosen
  // below.
  EXPECT_TRUE(LaunchedNames().empty());

  ClickText(u"Enter Setup");
  OpenTab(u"Boot");
  // The Enabled chosen before was never saved, so a second visit has to read Disabled.
  EXPECT_EQ(ValueBeside(u"Fast Boot"), u"Disabled");
  Press(ScanCode::Escape);
  PressEnter();
  ClickText(u"Continue Booting");
  EXPECT_TRUE(RunUntil(Halted));
  EXPECT_EQ(LaunchedNames(), std::vector<std::string>{"system"});
}

TEST_F(AdvancedPageTest, TheHelpLineFollowsTheFocusWhichTabTakesRoundTheBars) {
  EnterSetup();
  OpenTab(u"Advanced");
  EXPECT_TRUE(Shows(u"Features of the processor."));
  Press(ScanCode::Down);
  EXPECT_FALSE(Shows(u"Features of the processor."));
  // The second row's help is kept as a value, so that it can be looked for again once the focus
  // has gone round both bars and come back.
  const ItemValue help = FrameItem(advanced::Id::HelpLine).value();

  // Tab moves from the form to the bar with Last Modified, from there to the bar with Hot Keys,
  // and with a third press back to the row that had the focus. The help of that row must be gone
  // while a bar has the focus.
  Press(efi::kCharTab);
  EXPECT_EQ(FocusedText(), u"Last Modified");
  EXPECT_FALSE(Shows(std::get<std::u16string>(help)));
  MoveFocusTo(u"Search on FAQ", ScanCode::Right);
  PressEnter();
  EXPECT_TRUE(Shows(u"Search for more answers in the FAQ page."));

  Press(efi::kCharTab);
  EXPECT_FALSE(Shows(u"Search for more answers in the FAQ page."));
  PressEnter();
  EXPECT_TRUE(Shows(u"System Date & Time setting"));
  Press(ScanCode::Escape);
  MoveFocusTo(u"Hot Keys", ScanCode::Right);
  PressEnter();
  EXPECT_TRUE(Shows(u"General Help"));
  Press(ScanCode::Escape);

  Press(efi::kCharTab);
  EXPECT_EQ(FocusedText(), u"Trusted Computing");
  EXPECT_TRUE(Shows(std::get<std::u16string>(help)));
}

TEST_F(AdvancedPageTest, ARunPublishesTheFanSettingsWithoutAVisitToTheFanPages) {
  EnterSetup();
  ASSERT_TRUE(TheRun().AdvancedPageShown());
  // Exactly one instance counts: none would mean that the settings wait for a visit to their page,
  // and two that they were published twice.
  EXPECT_EQ(LocateHandles<efi::FanSettingsProtocol>().size(), 1u);
}

TEST_F(AdvancedPageTest, ThePointerBringsTooltipsAndTheFaqBox) {
  EnterSetup(BareAdvancedPage);
  PointAtText(u"Hot Keys");
  EXPECT_TRUE(Shows(u"Display the hot keys list."));
  PointAtText(u"Search on FAQ");
  EXPECT_FALSE(Shows(u"Display the hot keys list."));
  EXPECT_TRUE(ScreenMatches("advanced/faq_box"));
  PointAtText(u"Main");
  EXPECT_FALSE(Shows(u"Search for more answers in the FAQ page."));
}

TEST_F(AdvancedPageTest, ThePointerAloneWorksListsSwitchesAndPickers) {
  EnterSetup();
  // The last child of the date row is the part that opens the picker when clicked.
  ClickView(*RowOf(BoardQuestion(board::question::kDate)).children().back()->view());
  EXPECT_TRUE(AdvancedPageMatches("advanced/date_picker"));
  const View& month = *FindText(u"03");
  // The click lands half a text height above the month, on what steps it up, so 03 becomes 04 and
  // the date set below begins with 04.
  Click(month.GetAbsX() + month.GetWidth() / 2, month.GetAbsY() - month.GetHeight() / 2);
  ClickText(u"Set");
  EXPECT_EQ(ValueBeside(u"System Date"), u"04/14/2026");

  OpenTab(u"Advanced");
  FollowLink(u"SATA Configuration");
  ClickText(u"On");
  EXPECT_EQ(Cached(BOARD_FIELD(sata_hot_plug)), 1u);
  // The first click opens the list by its current value and the second picks the other option.
  ClickText(u"Enabled");
  ClickText(u"Disabled");
  EXPECT_EQ(Cached(BOARD_FIELD(sata_controller)), 0u);

  // The switch is grayed now.
  ClickText(u"Off");
  // Turning off the controller has grayed the hot plug switch, so the click on Off must leave the
  // cached 1 alone.
  EXPECT_EQ(Cached(BOARD_FIELD(sata_hot_plug)), 1u);
  ClickText(u"Disabled");
  EXPECT_TRUE(AdvancedPageMatches("advanced/sub_form"));
}

TEST_F(AdvancedPageTest, WhatOpensAtTheFootOfTheFormCanBeSeenWhole) {
  EnterSetup();
  MoveFocusTo(u"System Time");
  PressEnter();
  EXPECT_TRUE(Shows(u"Set"));
  Press(ScanCode::Escape);

  OpenTab(u"Overclocking");
  MoveFocusTo(u"DRAM Voltage");
  // The row ends exactly where the form area ends, so the list opened next has no room below it
  // and still has to show its first and last options.
  EXPECT_EQ(RowOf(BoardQuestion(BOARD_FIELD(dram_voltage))).view()->GetBounds().bottom,
            FrameItem(advanced::Id::FormArea).view()->GetBounds().bottom);
  PressEnter();
  for (const auto* option : {u"1.20 V", u"1.40 V"}) EXPECT_TRUE(Shows(option));
}

TEST_F(AdvancedPageTest, AnotherDriversFormsHangUnderTheFormThatListsThem) {
  SampleForms forms;
  // This is a lambda because the same forms are published a second time after they were withdrawn.
  const auto publish = [&forms] {
    forms.Write([&](board::IfrBuilder& ifr) { forms.Level(ifr, forms.Question(u"Level", 0)); });
  };
  publish();
  EnterSetup();
  EXPECT_EQ(TabTitles().back(), u"Exit");
  OpenTab(u"Advanced");
  FollowLink(u"Sample");
  EXPECT_TRUE(Shows(u"Advanced\\Sample"));

  // The form goes while its tab only remembers it, and then while it is shown under a popup.
  OpenTab(u"Main");
  // Advanced still remembers the Sample form at this point. Opening the tab must fall back to its
  // top form instead of a form that no longer exists.
  forms.Withdraw();
  OpenTab(u"Advanced");
  EXPECT_TRUE(ShowsForm(FormId::Advanced));
  publish();
  // The page needs a turn of the loop to take in the forms that came back before their link can be
  // followed.
  Settle();
  FollowLink(u"Sample");
  MoveFocusTo(u"Level");
  // F1 lays the help popup over the form, so the withdrawal strikes a form that is shown but not
  // in front. Closing the popup must then lead to Advanced with the focus on some row.
  Press(ScanCode::F1);
  forms.Withdraw();
  Settle();
  Press(ScanCode::Escape);
  EXPECT_TRUE(ShowsForm(FormId::Advanced));
  EXPECT_NE(FocusedPrompt(), u"");
}

TEST_F(AdvancedPageTest, LongTextsWrapAndTheirRowsGrow) {
  std::u16string words;
  // Thirty times fourteen characters make 420, far more than one line of a row can hold, for a
  // subtitle, a text with its help, a question and a link alike.
  for (int i = 0; i < 30; ++i) words += u"several words ";
  SampleForms forms;
  forms.Write([&](board::IfrBuilder& ifr) {
    ifr.Subtitle(forms.Text(words));
    ifr.Text(forms.Text(words), 0, forms.Text(words));
    forms.Level(ifr, forms.Question(words, 0));
    ifr.Ref({forms.Text(words), 0, 2}, {.form = SampleForms::kFirstForm});
    ifr.Text(forms.Text(u":--:"));
    ifr.Text(forms.Text(u":--: "));
  });
  EnterSetup();
  OpenTab(u"Advanced");
  FollowLink(u"Sample");
  EXPECT_TRUE(AllTextsFit());
  Press(ScanCode::End);
  Settle();
  // A text that is exactly :--: is left out, while the same with a trailing space is shown. Both
  // checks can hold only because Shows compares whole texts, not parts of them.
  EXPECT_FALSE(Shows(u":--:"));
  EXPECT_TRUE(Shows(u":--: "));
}

TEST_F(AdvancedPageTest, FromTheFavoritesTheWayBackLeadsToTheFavorites) {
  EnterSetup(BareAdvancedPage);
  AdvancedPage& page = The<AdvancedPage>();
  std::vector<ControlRecord*> favorites{const_cast<ControlRecord*>(&BoardQuestion(board::question::kDriverHealth))};
  // The page gets a function and not a copy, so the question pushed to the vector later is seen
  // when the page is told of the change.
  page.SetFavorites([&] { return favorites; });

  OpenTab(u"My Favorites");
  FollowLink(u"Driver Health");
  Press(ScanCode::Down);
  PressEnter();
  // The sub-forms opened from the favorites belong to the favorites tab, so Advanced still shows
  // its top form even though Driver Health hangs under it.
  OpenTab(u"Advanced");
  EXPECT_TRUE(ShowsForm(FormId::Advanced));
  OpenTab(u"My Favorites");
  // Each back row carries the path by which the form was reached, here beginning with My
  // Favorites, and leads one step up.
  ClickText(u"My Favorites\\Driver Health\\Controllers");
  ClickText(u"My Favorites\\Driver Health");
  EXPECT_TRUE(ShowsForm(FormId::Favorites));

  FollowLink(u"Driver Health");
  favorites.push_back(const_cast<ControlRecord*>(&BoardQuestion(BOARD_FIELD(sata_mode))));
  // The change arrives while Driver Health is open from the favorites. The list with its new row
  // must come up nonetheless.
  WithinSetup([&] { page.OnFavoritesChanged(); });
  EXPECT_EQ(ValueBeside(u"SATA Mode"), u"AHCI");

  // Going to a question opens the form it lives on, under that form's own tab, although the
  // favorites list it too.
  WithinSetup([&] { page.GoToQuestion(*favorites.back()); });
  EXPECT_TRUE(Shows(u"Advanced\\SATA Configuration"));
  EXPECT_EQ(FocusedPrompt(), u"SATA Mode");
  // Right leads to the tab after Advanced, which shows that the tab bar moved along with the jump.
  Press(ScanCode::Right);
  EXPECT_TRUE(ShowsForm(FormId::Monitor));
}

// Stands in for the source of live values. HasLiveValue gives a prompt its kind, or nullopt for a
// row without readings, and FormatLiveValue prints the kind and the current number, so kind 1 with
// a reading of 8 gives 1:8. Changing the reading lets a test see whether the rows are refreshed.
class CountingReadings final : public LiveValuesRole {
 public:
  std::optional<uint8_t> HasLiveValue(StringToken prompt) override {
    if (prompt == BoardQuestion(BOARD_FIELD(memory_frequency)).prompt) return 1;
    if (prompt == BoardQuestion(BOARD_FIELD(overclock_tuner)).prompt) return 255;
    // Neither a number nor a question of another form takes a reading.
    if (prompt == BoardQuestion(BOARD_FIELD(core_ratio)).prompt) return 0;
    return prompt == BoardQuestion(SETUP_FIELD(fast_boot)).prompt ? std::optional<uint8_t>(0) : std::nullopt;
  }
  std::u16string FormatLiveValue(StringToken, uint8_t kind) override { return Format(u"%d:%d", kind, reading); }

  int reading = 7;
};

TEST_F(AdvancedPageTest, TheOverclockingRowsShowTheBoardsReadings) {
  EnterSetup(BareAdvancedPage);
  CountingReadings readings;
  TheRun().roles().live_values = &readings;
  // The role is set before the tab opens, so the rows find it when they are first shown.
  OpenTab(u"Overclocking");
  EXPECT_EQ(ValueBeside(u"Overclock Tuner"), u"255:7 Auto");
  EXPECT_EQ(ValueBeside(u"CPU Core Ratio"), u"36");
  readings.reading = 8;
  // No key is pressed in these four seconds: the new number must reach the rows by their own
  // refresh.
  RunFor(Seconds(4));
  // Kind 1 puts two readings before the setting, those of kinds 0 and 1 in this order, while kind
  // 255 above puts just its own.
  EXPECT_EQ(ValueBeside(u"Memory Frequency"), u"0:8 1:8 Auto");
  EXPECT_TRUE(AdvancedPageMatches("advanced/readings"));
  OpenTab(u"Boot");
  // Fast Boot answers with kind 0, but it lies on the Boot form, where rows take no readings.
  EXPECT_EQ(ValueBeside(u"Fast Boot"), u"Disabled");
}

TEST_F(AdvancedPageTest, TheMonitorTabShowsTheReadingsOfTheMomentItOpens) {
  using board::Sensor;
  EnterSetup(BareAdvancedPage);
  // The sensor is read anew at each call, so the row is compared with the value of this moment and
  // not with one kept from before.
  const auto shows_reading = [] {
    return ValueBeside(u"Motherboard Temperature") == Format(u"%d°C", board::ReadSensor(Sensor::BoardTemperature));
  };
  const auto warm_board_by = [](int32_t degrees) {
    int32_t offsets[8] = {};
    // The offsets are indexed by sensor, and the others stay 0, so only the board temperature
    // moves.
    offsets[static_cast<size_t>(Sensor::BoardTemperature)] = degrees;
    EXPECT_EQ(WriteVariable(board::kSensorOffsets, efi::kVariableStored, BytesOf(offsets)), Status::Success);
  };
  // Both the first visit, long after setup began, and a later one, after the tab was left.
  warm_board_by(20);
  OpenTab(u"Monitor");
  EXPECT_TRUE(shows_reading());
  OpenTab(u"Boot");
  // The offset goes from 20 to 40 while another tab is open, so a row that kept its old text would
  // be 20 degrees off.
  warm_board_by(40);
  OpenTab(u"Monitor");
  EXPECT_TRUE(shows_reading());
}

TEST_F(AdvancedPageTest, TheSidePanelStepsOnlyWhileThePageIsInFront) {
  EnterSetup(BareAdvancedPage);
  int steps = 0;
  The<AdvancedPage>().AttachMonitor([&] { ++steps; });
  RunFor(Seconds(2));
  // Ten steps in two seconds mean one every 200 ms; the tolerance of one allows for where the
  // first step falls.
  EXPECT_NEAR(steps, 10, 1);
  Press(ScanCode::F1);
  // The count starts again once the help popup covers the page, so even a single step would fail
  // the check.
  steps = 0;
  RunFor(Seconds(2));
  EXPECT_EQ(steps, 0);
}

// A minimal second mode for F7 to switch to. Its constructor enters it as the ovi_page role, Open
// builds an empty container and enters it, and Leave counts how often it was left.
class OtherMode final : public Page, public EntryRole {
 public:
  explicit OtherMode(SetupRun& run) : Page(run) { run.roles().ovi_page = this; }

  Page& page() override { return *this; }
  void Open() override {
    Build({.type = LayoutTypeId::PageContainer});
    Enter();
  }
  void Leave() override { ++times_left; }

  int times_left = 0;
};

TEST_F(AdvancedPageTest, F7SwitchesModesAndComesBackToTheSameRow) {
  // Both pages are created here, the other mode first, so that its role is filled by the time the
  // Advanced page is built.
  EnterSetup([](SetupRun& run) {
    run.Get<OtherMode>();
    run.Get<AdvancedPage>();
  });
  MoveFocusTo(u"Asset Tag");
  ClickText(u"OviMode(F7)");
  EXPECT_TRUE(The<OtherMode>().IsShown());
  Press(ScanCode::F7);
  EXPECT_EQ(The<OtherMode>().times_left, 1);
  EXPECT_EQ(FocusedPrompt(), u"Asset Tag");

  // While the help popup is open F7 must do nothing, so the popup is still there afterwards.
  Press(ScanCode::F1);
  Press(ScanCode::F7);
  EXPECT_TRUE(Shows(u"General Help"));
}

TEST_F(AdvancedPageTest, WhatADriverRefreshesIsShownAtOnceWithTheRowsThatDependOnIt) {
  constexpr Guid kPumpGroup = MakeGuid("0C7E1A52-9B3D-4F60-8E21-5D4A3B2C1F07");
  SampleForms forms;
  forms.Write([&](board::IfrBuilder& ifr) {
    forms.Level(ifr, forms.Question(u"Pump", 0), [&] { ifr.RefreshId(kPumpGroup); });
    // The row and the text below both hang on the pump being 0: the speed is grayed and the text
    // hidden until the stored value changes.
    ifr.GrayOutIf(board::Expr::Equals(1, 0), [&] { ifr.Numeric(forms.Question(u"Pump Speed", 1), {.max = 100}); });
    ifr.SuppressIf(board::Expr::Equals(1, 0), [&] { ifr.Text(forms.Text(u"The pump is running.")); });
  });
  EnterSetup();
  OpenTab(u"Advanced");
  FollowLink(u"Sample");
  MoveFocusTo(u"Pump");
  EXPECT_FALSE(Shows(u"The pump is running."));

  // The driver switches the pump on by itself, a while later, and nobody touches a key.
  Event timer;
  bool switched = false;
  EXPECT_EQ(timer.StartTimer(Milliseconds(300),
                             [&] {
                               // The value is written to the driver's storage behind the page's
                               // back. The signal is all the page gets to learn of it, so it has
                               // to come second.
                               forms.SetStored(0, Bytes{2});
                               EXPECT_EQ(SignalEventGroup(kPumpGroup), Status::Success);
                               switched = true;
                             }),
            Status::Success);
  ASSERT_TRUE(RunUntil([&] { return switched; }));
  // A pass of the loop takes a millisecond or two here, and the rows' own refresh comes once a second.
  RunFor(Milliseconds(2));
  EXPECT_EQ(ValueBeside(u"Pump"), u"High");
  EXPECT_TRUE(Shows(u"The pump is running."));
  EXPECT_TRUE(AdvancedPageMatches("advanced/refreshed_by_driver"));
  Press(ScanCode::Down);
  // Down can reach this row only if it is no longer grayed, so the focus proves that the dependent
  // rows were evaluated again.
  EXPECT_EQ(FocusedPrompt(), u"Pump Speed");

  // An open list is left alone, and shows the new value once it has closed.
  Press(ScanCode::Up);
  PressEnter();
  WithinSetup([&] {
    forms.SetStored(0, Bytes{1});
    EXPECT_EQ(SignalEventGroup(kPumpGroup), Status::Success);
  });
  // Escape closes the list without a choice, so the Low that shows comes from the stored 1 and not
  // from the list.
  Press(ScanCode::Escape);
  EXPECT_EQ(ValueBeside(u"Pump"), u"Low");
}

TEST_F(AdvancedPageTest, UnderSendFormTheCallersFormSetIsTheOnlyTab) {
  SampleForms forms;
  forms.Write([&](board::IfrBuilder& ifr) { forms.Level(ifr, forms.Question(u"Level", 0)); });
  InstallBoard();
  ASSERT_EQ(LoadDriver(), Status::Success);
  // SendForm returns only when the user leaves the form, so it runs inside Start while the test
  // works the screen. Its status is checked when RunToEnd lets the call finish.
  Start([&forms] {
    auto* browser = LocateProtocol<efi::FormBrowser2Protocol>();
    efi::HiiHandle handle = forms.hii_handle();
    EXPECT_EQ(browser->SendForm(browser, &handle, 1, nullptr, 0, nullptr, nullptr), Status::Success);
  });
  ASSERT_TRUE(RunUntil(InSetup));
  EXPECT_EQ(TabTitles(), Texts{u"Sample"});
  // With a single tab an arrow leads round to the same form, and its question has the focus.
  Press(ScanCode::Right);
  EXPECT_EQ(FocusedPrompt(), u"Level");
  // Leaving leads to the start menu here too, whose way on returns to the caller.
  Press(ScanCode::Escape);
  PressEnter();
  ClickText(u"Continue Booting");
  EXPECT_TRUE(RunToEnd());
}

TEST_F(AdvancedPageTest, TheBoardMayDoWithoutTheOrnament) {
  efi::BoardItemControl board{};
  board.layout_variant = 1;
  // The variable must exist before setup is entered, since the page decides while it is built
  // whether to have the ornament.
  EXPECT_EQ(WriteVariable(efi::kBoardItemControlVariable, efi::kVariableBootServiceAccess, BytesOf(board)),
            Status::Success);
  EnterSetup();
  EXPECT_EQ(The<AdvancedPage>().root().Find(advanced::Id::Ornament), nullptr);
  EXPECT_TRUE(Shows(u"Search on FAQ"));
}

TEST_F(AdvancedPageTest, OnAWideScreenTheRowsKeepTheirPlacesAndTheIconsTheirShapes) {
  // This is the one mode on offer, so the page has to lay itself out for it.
  SetDisplayModes({{1920, 1080}});
  EnterSetup();
  EXPECT_TRUE(Shows(u"Security"));
  OpenTab(u"Overclocking");
  EXPECT_TRUE(AllTextsFit());
  EXPECT_TRUE(AdvancedPageMatches("advanced/wide_screen"));
}

}  // namespace
}  // namespace ovi::bed
