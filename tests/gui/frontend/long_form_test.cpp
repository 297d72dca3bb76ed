// A long form makes the controls of its rows only as they come near the sight.
#include "base/format.h"
#include "gui/frontend/advanced/advanced_frame.h"
#include "gui/frontend/rows/statement_list.h"
#include "tests/bed/display.h"
#include "tests/gui/frontend/advanced_fixture.h"
#include "tests/gui/frontend/plain_setup.h"

namespace ovi::bed {
namespace {

using board::Expr;
using board::IfrBuilder;
using efi::ScanCode;

// Row 300 is a plain question, so the focus can rest on the very last row.
constexpr int kRows = 300;
// The first row, a check box that the conditions below follow.
constexpr std::u16string_view kMaster = u"Master";
constexpr uint16_t kOtherForm = 2;
// Row n takes the question id 100 + n, so the rows hold 101 to 400.
constexpr uint16_t kFirstId = 100;
// Where a numeric, a link, a string, a date and a password keep their values, past the others'.
constexpr size_t kOwnStorage[] = {32, 0, 34, 42, 46};

std::u16string Prompt(int row) { return Format(u"Setting %d", row); }

StatementList& Rows() { return *TheRun().roles().advanced_page->CurrentRows(); }
// The content moves within its parent, the window onto the list: its Y falls below zero as the
// list scrolls down, and at the foot Y plus its height equals the parent's height.
View& Content() { return Rows().control()->GetContentView(); }

// A row has a view only once its controls are made; until then view() is null.
size_t MadeRows() {
  const auto rows = Rows().rows();
  return std::count_if(rows.begin(), rows.end(), [](const Ref<SetupRow>& row) { return row->view(); });
}

// Where each page of the way down lands.
std::vector<std::pair<std::u16string, int>> PageThrough() {
  std::vector<std::pair<std::u16string, int>> stops;
  // Ends when a PageDown changes neither the focus nor the scroll, so the last stop stands in the
  // list twice. The size is tested first, as with a single stop size() - 2 would wrap round.
  do {
    Press(ScanCode::PageDown);
    Settle();
    stops.emplace_back(FocusedPrompt(), Content().GetY());
  } while (stops.size() < 2 || stops.back() != stops[stops.size() - 2]);
  return stops;
}

class LongFormTest : public PlainSetupTest {
 protected:
  // Rows of every kind and height: wrapped prompts, statements with long texts, subtitles and separators among the
  // questions.
  void EnterLongForm(const SampleForms::Writer& near_the_end = {}) {
    EnterForm(
        [this, near_the_end](IfrBuilder& ifr) {
          // Kept before the rows are written, as near_the_end reads its id for the conditions.
          // That writer may be empty; if given, it runs right after row 290.
          master_ = forms_.Question(kMaster, 0);
          ifr.Checkbox(master_);
          for (int row = 1; row <= kRows; ++row) {
            WriteRow(ifr, row);
            if (row == kRows - 10 && near_the_end) near_the_end(ifr);
          }
        },
        [this](IfrBuilder& ifr) { ifr.Form(kOtherForm, forms_.Text(u"Other"), [] {}); });
  }

  // The first test that fits decides the kind. Row 17 ends in 7 and is a text, though 17 divides
  // it; row 34 is the first subtitle and row 46 the first separator.
  void WriteRow(IfrBuilder& ifr, int row) {
    std::u16string words;
    // Row 1 gets one copy of the words, row 41 five, and row 51 one again. Rows ending in 3 take
    // the lot three times, so row 43 has fifteen copies.
    for (int repeat = 0; repeat <= row / 10 % 5; ++repeat) words += u"several words ";
    const auto question = [&](std::u16string_view prompt, size_t offset) {
      board::QuestionSpec spec = forms_.Question(prompt, offset);
      spec.id = static_cast<uint16_t>(kFirstId + row);
      return spec;
    };
    if (row % 10 == 1) {
      // Rows 1, 11, 21, 31 and 41 give the kinds 0 to 4, and row 51 is a numeric again, with the
      // same storage as row 1.
      const int kind = row / 10 % 5;
      return WriteQuestion(ifr, kind, question(Prompt(row) + u" of " + words, kOwnStorage[kind]));
    }
    if (row % 10 == 3) return forms_.Level(ifr, question(Prompt(row) + u" of " + words + words + words, 1 + row % 30));
    if (row % 10 == 5) return ifr.Checkbox(question(Prompt(row), 1 + row % 30));
    if (row % 10 == 7) return ifr.Text(forms_.Text(Prompt(row)), 0, forms_.Text(words + words + words + words));
    if (row % 17 == 0) return ifr.Subtitle(forms_.Text(Prompt(row)));
    if (row % 23 == 0) return ifr.Text(forms_.Text(u":--:"));
    // The offset runs from 1 to 30 and so keeps clear of 0, where the master has its value. Rows
    // 30 apart share an offset.
    forms_.Level(ifr, question(Prompt(row), 1 + row % 30));
  }

  // Of those that take storage of their own, which lies past that of the others.
  static void WriteQuestion(IfrBuilder& ifr, int kind, board::QuestionSpec spec) {
    switch (kind) {
      case 0:
        return ifr.Numeric(spec, {.max = 200});
      case 1:
        return ifr.Ref(spec, {.form = kOtherForm});
      case 2:
        return ifr.String(spec, 0, 4);
      case 3:
        return ifr.Date(spec, efi::IfrClockStorage::Varstore);
      default:
        return ifr.Password(spec, 0, 4);
    }
  }

  board::QuestionSpec master_;
};

TEST_F(LongFormTest, RowsStandWhereTheirControlsPutThemBeforeTheyAreMade) {
  EnterLongForm();
  EXPECT_LT(MadeRows(), kRows / 4u);
  const int height = Content().GetHeight();
  const Picture opened = Screen().Crop(0, 0, Screen().width, Screen().height);

  // Paging down brings the rows near the sight one page after another, so they are made by the
  // foot. The height must still be the one reckoned when most had no controls.
  const auto stops = PageThrough();
  EXPECT_EQ(Content().GetY() + height, Content().GetParent()->GetHeight());
  EXPECT_EQ(Content().GetHeight(), height);
  Press(ScanCode::Home);
  Settle();
  EXPECT_EQ(FocusedPrompt(), kMaster);
  EXPECT_TRUE(Screen() == opened);
  // Now every row has its controls, and the pages fall where they did.
  EXPECT_EQ(PageThrough(), stops);
}

TEST_F(LongFormTest, TheKeysTheWheelAndTheScrollBarFindTheRowsMade) {
  EnterLongForm();
  Press(ScanCode::End);
  Settle();
  EXPECT_EQ(FocusedPrompt(), Prompt(kRows));
  Press(ScanCode::Up);
  // Row 299 is a separator, 299 being 13 times 23, and takes no focus, so Up goes from 300 to 298.
  EXPECT_EQ(FocusedPrompt(), Prompt(kRows - 2));
  Press(ScanCode::Home);
  Settle();
  EXPECT_EQ(FocusedPrompt(), kMaster);
  // A key that cuts the scroll to an end short finds the rows there made.
  for (const ScanCode end : {ScanCode::End, ScanCode::Home}) {
    QueueKey(end);
    // The second key comes 20 ms after the first, while the list is still on its way to the end.
    QueueKey(end == ScanCode::End ? ScanCode::PageUp : ScanCode::PageDown, Milliseconds(20));
    Settle();
    EXPECT_TRUE(Shows(FocusedPrompt()));
    EXPECT_NE(FocusedPrompt(), end == ScanCode::End ? Prompt(kRows) : kMaster);
  }
  MoveFocusTo(Prompt(60));
  Press(ScanCode::PageUp);
  Settle();
  EXPECT_TRUE(Shows(FocusedPrompt()));
  EXPECT_NE(FocusedPrompt(), Prompt(60));

  // Rows in sight show their prompts, and stand-ins none.
  const auto rows_in_sight = [] {
    const Texts texts = ShownTexts();
    return std::count_if(texts.begin(), texts.end(),
                         [](const std::u16string& text) { return text.starts_with(u"Setting"); });
  };
  const kit::IntRect list = Content().GetParent()->GetBounds();
  for (int notches = 0; notches < 40; ++notches) TurnWheel(-1);
  Settle();
  EXPECT_FALSE(Shows(Prompt(60)));
  EXPECT_GT(rows_in_sight(), 6);

  // As when a question is looked for, or the favourites lead to it.
  WithinSetup([] {
    for (const Ref<SetupRow>& row : Rows().rows()) {
      // Row 250 is a plain question that can take the focus; Focus() must work even if its
      // controls are not made yet.
      if (row->prompt().value() == ItemValue{Prompt(250)}) EXPECT_TRUE(row->Focus());
    }
  });
  Settle();
  EXPECT_EQ(FocusedPrompt(), Prompt(250));
  EXPECT_GT(rows_in_sight(), 6);

  // The thumb, down to the foot of the list.
  Press(ScanCode::Home);
  Settle();
  // Nine pixels in from the right edge lies the scroll bar. The drag ends 50 pixels below the
  // list, so the thumb is pushed right to its end.
  const int thumb_x = list.right - 9;
  Drag(thumb_x, list.top + 5, thumb_x, list.bottom + 50);
  Settle();
  EXPECT_TRUE(Shows(Prompt(kRows)));
  EXPECT_GT(rows_in_sight(), 6);
}

TEST_F(LongFormTest, ConditionsThatChangeBeforeARowIsMadeShowWhenItIs) {
  const std::u16string hidden = u"Hidden when on", shown = u"Shown when on", gray = u"Gray when on";
  EnterLongForm([&](IfrBuilder& ifr) {
    // Offsets 61 to 63 lie past those that WriteRow uses, so these questions share no value with
    // the rows. Of the first two, one shows at a time.
    ifr.SuppressIf(Expr::Equals(master_.id, 1), [&] { forms_.Level(ifr, forms_.Question(hidden, 61)); });
    ifr.SuppressIf(Expr::Equals(master_.id, 0), [&] { forms_.Level(ifr, forms_.Question(shown, 62)); });
    ifr.GrayOutIf(Expr::Equals(master_.id, 1), [&] { forms_.Level(ifr, forms_.Question(gray, 63)); });
  });
  const size_t made = MadeRows();
  const int height = Content().GetHeight();
  const auto rows_at_the_end = [] {
    Press(ScanCode::End);
    Settle();
    // The walk goes up from row 300 to row 288, past the three questions that follow row 290. It
    // must stop at a row that takes the focus, or the loop would not end. Each prompt is noted
    // after the key, so row 300 is left out.
    Texts prompts;
    while (FocusedPrompt() != Prompt(kRows - 12)) Press(ScanCode::Up), prompts.push_back(FocusedPrompt());
    Press(ScanCode::Home);
    Settle();
    return prompts;
  };

  EXPECT_EQ(FocusedPrompt(), kMaster);
  PressEnter();
  // The change reaches rows without controls and must not make them. The height stays, as one
  // question goes while another of equal height comes.
  EXPECT_EQ(MadeRows(), made);
  EXPECT_EQ(Content().GetHeight(), height);
  const Texts when_on = rows_at_the_end();
  EXPECT_EQ(std::count(when_on.begin(), when_on.end(), shown), 1);
  EXPECT_EQ(std::count(when_on.begin(), when_on.end(), hidden), 0);
  EXPECT_EQ(std::count(when_on.begin(), when_on.end(), gray), 0);

  PressEnter();
  const Texts when_off = rows_at_the_end();
  EXPECT_EQ(std::count(when_off.begin(), when_off.end(), shown), 0);
  EXPECT_EQ(std::count(when_off.begin(), when_off.end(), hidden), 1);
  EXPECT_EQ(std::count(when_off.begin(), when_off.end(), gray), 1);
  EXPECT_EQ(Content().GetHeight(), height);
}

using LongFormLanguageTest = SetupTest;

TEST_F(LongFormLanguageTest, RowsNotMadeYetTakeTheHeightsOfTheirTextsInTheLanguageChosen) {
  SampleForms forms({{"en-US", u"English"}, {"de-DE", u"Deutsch"}});
  forms.Write([&forms](IfrBuilder& ifr) {
    for (int row = 1; row <= kRows; ++row) {
      const std::u16string english = Prompt(row);
      // Rows divisible by 3, a hundred of them, get a German name long enough to wrap, so the list
      // must grow with the change of language.
      const std::u16string german =
          english + (row % 3 ? u"" : u" mit einem Namen, der auf Deutsch so lang ist, dass er umbricht");
      board::QuestionSpec question = forms.Question(english, row % SampleForms::kSize);
      question.prompt = forms.Text(std::array<std::u16string_view, 2>{english, german});
      question.id = static_cast<uint16_t>(kFirstId + row);
      forms.Level(ifr, question);
    }
  });
  EnterSetup();
  OpenTab(u"Advanced");
  FollowLink(u"Sample");
  const int english = Content().GetHeight();
  ClickView(*The<AdvancedPage>().item(advanced::Id::Language).view());
  ClickText(u"Deutsch");
  Settle();
  const int german = Content().GetHeight();
  EXPECT_GT(german, english);
  // This makes the rows that were only reckoned so far; had they kept their English heights, the
  // total would change here.
  PageThrough();
  EXPECT_EQ(Content().GetHeight(), german);
}

}  // namespace
}  // namespace ovi::bed
