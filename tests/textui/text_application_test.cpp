/*
 * Runs the whole text browser on the board's setup data and operates it by keyboard alone. A test
 * opens a form, types, and then looks at the console, at the cached value or at what F4 wrote to
 * storage. The cache changes as soon as an edit is accepted, whereas storage changes with F4, so
 * the tests that read storage save first.
 */
#include "textui/application/text_application.h"

#include "boot/page_visibility.h"
#include "boot/password.h"
#include "boot/text_application_host.h"
#include "core/exit_commands.h"
#include "core/flow_state.h"
#include "core/forms/question_value.h"
#include "core/languages.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "core/version_strings.h"
#include "platform/firmware.h"
#include "tests/core/forms/forms_fixture.h"
#include "tests/driver/setup_run.h"
#include "textui/application/clock_controls.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

class TextApplicationTest : public SetupRunTest {
 protected:
  TextApplicationTest() {
    InitLanguageList();
    UpdateVersionStrings();
    SetSystemAccess(SystemAccessLevel::Administrator);
    ApplyPageVisibilityTable();
  }

  // Runs the browser on that form, with the focus on that question. F4 saves.
  void Open(FormId form, uint16_t question = 0, TextGeometry screen = kFullTextGeometry) {
    TextSetGeometry(screen);
    application = new text::TextApplication(host);
    application->AddHotKey({ScanCode::F4}, [] { EXPECT_EQ(SaveSetupValues(), Status::Success); });
    application->GoToPage(BoardPage(form).index, question);
    // Run lasts until the browser is left, so it goes on beside the test while the test presses
    // keys.
    Start([] { application->Run(); });
  }
  // Finds the form through the question's page, so that a test has to name just the field.
  void OpenAt(board::Field field) {
    Open(static_cast<FormId>(Tables().pages[BoardQuestion(field).page].form_id), field.question_id());
  }

  // Without text this is a bare Enter, which opens an editor or confirms a message.
  static void Enter(std::u16string_view text = u"") {
    Type(text);
    Press(efi::kCharEnter);
  }

  // Asks the firmware rather than the screen, so it shows whether an edit has reached the clock.
  static efi::Time Clock() {
    efi::Time now{};
    EXPECT_EQ(RuntimeServices().GetTime(&now, nullptr), Status::Success);
    return now;
  }

  // Both outlive the test, as the background loop does.
  static inline TextApplicationHost host;
  static inline text::TextApplication* application = nullptr;
};

// A macro, so that a failure names the line of the test; it prints the whole console with it.
#define EXPECT_SHOWS(text) EXPECT_TRUE(ConsoleShows(text)) << ConsoleText()

TEST_F(TextApplicationTest, ShowsFormsAndGoesBackTheWayItCame) {
  Open(FormId::Main);
  for (const char16_t* text : {u" Overclocking ", u"BIOS Version", u"[Saturday 03/14/2026]", u"[10:30:00]",
                               u"► Security", u"F1: General Help"}) {
    EXPECT_SHOWS(text);
  }
  // End moves the focus to the last entry, Security, and Enter opens that form without the row of
  // page titles.
  Press(ScanCode::End);
  Enter();
  EXPECT_SHOWS(u"Administrator Password");
  EXPECT_FALSE(ConsoleShows(u"Overclocking"));
  Press(ScanCode::Escape);
  Press(ScanCode::Right);
  EXPECT_SHOWS(u"CPU Core Ratio");

  Press(ScanCode::Escape);
  EXPECT_SHOWS(u"Quit without saving?");
  Enter();
  EXPECT_TRUE(RunToEnd());
}

TEST_F(TextApplicationTest, ScrollsThroughAFormThatArrivesLater) {
  TestDriver driver(NumberedGuid(1));
  driver.ShowForm([&](IfrBuilder& ifr) {
    for (uint16_t row = 1; row <= 40; ++row) {
      // The full stop keeps a search for row 1 from matching rows 10 to 19.
      ifr.Checkbox({.prompt = driver.strings.Add(Format(u"Row %d.", row)), .id = row, .store = kStore, .offset = row});
    }
    // A text below the last checkbox: End has to scroll beyond the last question to show it.
    ifr.Text(driver.strings.Add(u"Closing note"));
  });
  Open(FormId::Main, 0, kFallbackTextGeometry);
  Press(ScanCode::Home);
  // The form that the driver has just added is the last page of the tables.
  application->GoToPage(Tables().pages.back().index);
  RunFor(Seconds(1));
  const std::string top = ConsoleText();
  EXPECT_SHOWS(u"▼");
  Press(ScanCode::End);
  EXPECT_SHOWS(u"Closing note");
  EXPECT_FALSE(ConsoleShows(u"Row 1."));
  Press(ScanCode::Home);
  EXPECT_EQ(ConsoleText(), top);
}

TEST_F(TextApplicationTest, EditsAndSavesANumber) {
  constexpr board::Field kTimeout = board::FirstWord(board::store::kTimeout);
  OpenAt(kTimeout);
  // 61 is above the maximum of 60, so the old value 3 stays in the cache.
  Enter(u"61");
  EXPECT_SHOWS(u"Invalid Input Range");
  Enter();
  EXPECT_EQ(Cached(kTimeout), 3u);
  // The x is not taken, which gives 59. The first plus makes 60 and the second changes nothing.
  Enter(u"5x9");
  Type(u"++");
  Press(ScanCode::F4);
  EXPECT_EQ(Stored(kTimeout), 60u);

  text::InstallDateTimeHandlers();
  // Once these handlers are installed, minus leaves this number alone.
  Type(u"-");
  EXPECT_EQ(Cached(kTimeout), 60u);
}

TEST_F(TextApplicationTest, EditsAndSavesAChoice) {
  OpenAt(board::kQuietBoot);
  const uint64_t before = Cached(board::kQuietBoot);
  Type(u"+");
  EXPECT_NE(Cached(board::kQuietBoot), before);
  // The plus has moved the value away from the start. Leaving the list with Escape keeps it there,
  // and choosing the next entry brings the first value back.
  for (const bool chooses : {false, true}) {
    Enter();
    Press(ScanCode::Down);
    chooses ? Enter() : Press(ScanCode::Escape);
    EXPECT_EQ(Cached(board::kQuietBoot) == before, chooses);
  }
  Type(u"-");
  Press(ScanCode::F4);
  EXPECT_NE(Stored(board::kQuietBoot), before);
}

TEST_F(TextApplicationTest, EditsAndSavesAString) {
  OpenAt(BOARD_FIELD(asset_tag));
  Enter();
  Enter(u"Rack 7");
  EXPECT_SHOWS(u"Rack 7");
  Press(ScanCode::F4);
  EXPECT_EQ(Utf16InField(Slice(VarGetNvram(VariableIndex::Setup), BOARD_FIELD(asset_tag).offset)), u"Rack 7");
}

TEST_F(TextApplicationTest, ReordersAListAndResetsTheForm) {
  constexpr board::Field kOrder = BOARD_FIELD(display_order);
  OpenAt(kOrder);
  Enter();
  // Each minus moves the first entry down one place: 1 2 3 becomes 2 1 3 and then 2 3 1.
  Enter(u"--");
  Press(ScanCode::F4);
  EXPECT_EQ(ToVector(Slice(VarGetNvram(VariableIndex::Setup), kOrder.offset, 3)), (Bytes{2, 3, 1}));
  EXPECT_TRUE(ResetRequested());
  // The entry below the list resets the form. It changes the control's value, without a save.
  Press(ScanCode::Down);
  Enter();
  EXPECT_EQ(*GetControlValue(BoardQuestion(kOrder)), (Bytes{1, 2, 3}));
}

TEST_F(TextApplicationTest, SetsTheClock) {
  Open(FormId::Main, board::question::kDate);
  // Minus turns March into February, where day 31 becomes 28 because 2026 is no leap year.
  Type(u"-\t31");
  Press(ScanCode::Down);
  EXPECT_EQ(std::pair(Clock().month, Clock().day), (std::pair<uint8_t, uint8_t>(2, 28)));
  // Typing 123 leaves 23 as the hour, and 77 is no minute, so 30 stays. Escape takes the 4 back,
  // and minus wraps the seconds from 00 to 59.
  Type(u"123\t77\t");
  Type(u"4");
  Press(ScanCode::Escape);
  Type(u"-");
  EXPECT_SHOWS(u"[23:30:59]");
}

TEST_F(TextApplicationTest, ChangesAPasswordOnlyForWhoKnowsIt) {
  OpenAt(board::kAdministratorPassword);
  const auto answer = [](std::initializer_list<std::u16string_view> texts) {
    Enter();
    for (const std::u16string_view text : texts) Enter(text);
  };
  const auto refused = [](const char16_t* message) {
    EXPECT_SHOWS(message);
    Enter();
  };
  // Saves first, so that the mask tells what was stored and not what was typed.
  const auto saved_mask = [] {
    Press(ScanCode::F4);
    return GetPasswordInstalledMask();
  };
  answer({u"ab"});
  refused(u"Invalid Input Range");
  answer({u"secret", u"other"});
  refused(u"Invalid Password");
  EXPECT_TRUE(saved_mask().empty());

  // Both entries match because case does not count. From here on the old password is asked for,
  // even before the save.
  answer({u"secret", u"SECRET"});
  answer({u"wrong"});
  refused(u"Invalid Password");
  EXPECT_EQ(saved_mask(), PasswordMask(InstalledPassword::Administrator));

  answer({u"Secret", u""});
  // An empty new password means removal; the Enter in this helper confirms the question.
  refused(u"Clear Old Password. Continue?");
  EXPECT_TRUE(saved_mask().empty());
}

}  // namespace
}  // namespace ovi::bed
