/*
 * Tests the language popup of the advanced page: choosing, cancelling and a failing store, and
 * then every form in every language. A choice is stored at once and rebuilds the texts, so after a
 * switch the tests look for items by id or position and not by their English names. AllTextsFit
 * judges what is on the screen, and ExpectOptionsFitTheirFields measures the options that are not.
 */
#include "core/languages.h"
#include "core/model/setup_tables.h"
#include "gui/frontend/advanced/advanced_frame.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/rows/row_styles.h"
#include "gui/kit/typeface.h"
#include "tests/gui/frontend/advanced_fixture.h"
#include "tests/gui/frontend/text_fit.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using LanguagePopupTest = SetupTest;

constexpr size_t kBootTab = 5;

void ClickFrameItem(advanced::Id id) { ClickView(*The<AdvancedPage>().item(id).view()); }

TEST_F(LanguagePopupTest, AChoiceChangesEveryTextAndIsStoredAtOnce) {
  EnterSetup();
  OpenTab(u"Boot");
  ClickFrameItem(advanced::Id::Language);
  EXPECT_TRUE(AdvancedPageMatches("advanced/language_popup"));
  ClickText(u"Deutsch");
  EXPECT_EQ(StoredLanguage(), "de-DE");
  for (const auto* text : {u"Deutsch", u"Übersicht", u"Zuletzt geändert"}) EXPECT_TRUE(Shows(text));
  EXPECT_FALSE(ShowsPart(u"Starts only"));

  // The list opens on the language in use, and the form has the focus afterwards.
  ClickFrameItem(advanced::Id::Language);
  // Enter without moving picks the entry the list opened on, so the stored language stays the
  // same.
  PressEnter();
  EXPECT_EQ(StoredLanguage(), "de-DE");
  // Right goes from Boot to Tool only if the form has the focus and the switch has kept the tab.
  Press(ScanCode::Right);
  EXPECT_TRUE(ShowsForm(FormId::Tool));
}

TEST_F(LanguagePopupTest, EscOrAClickBesideItChangesNothing) {
  EnterSetup();
  ClickFrameItem(advanced::Id::Language);
  Press(ScanCode::Down);
  Press(ScanCode::Escape);
  EXPECT_TRUE(TheRun().AdvancedPageShown());

  // Looked up before the popup opens. The click on it may only close the popup, so Main stays and
  // My Favorites is not opened.
  const View& first_tab = *FindText(u"My Favorites");
  ClickFrameItem(advanced::Id::Language);
  ClickView(first_tab);
  EXPECT_TRUE(TheRun().AdvancedPageShown());
  EXPECT_TRUE(ShowsForm(FormId::Main));
  EXPECT_EQ(StoredLanguage(), "en-US");
}

TEST_F(LanguagePopupTest, ALanguageThatCannotBeStoredSaysSo) {
  EnterSetup();
  ClickFrameItem(advanced::Id::Language);
  // Set right before the choice, so that the write that fails is the one storing the language.
  FailCall(Call::SetVariable, Status::WriteProtected);
  ClickText(u"Deutsch");
  EXPECT_TRUE(Shows(u"This value was not accepted."));
  PressEnter();
  // The English text shows that a language which was not stored is not used either.
  EXPECT_TRUE(Shows(u"Last Modified"));
}

// Those that are not chosen just now, and those of hidden rows, too.
void ExpectOptionsFitTheirFields() {
  constexpr int kArrowAndPadding = 44;
  const kit::Paint paint{.typeface = GuiGetFontTable().Find(nullptr), .text_size = theme::kBodyTextSize};
  for (const Ref<SetupRow>& row : The<AdvancedPage>().CurrentRows()->rows()) {
    if (row->question().type != ControlType::OneOf) continue;
    // A hidden row has no view, so the usual width of a value stands in for its own.
    const View* field = row->value_item()->view();
    const int room = (field ? field->GetWidth() : row_style::kValueWidth) - kArrowAndPadding;
    // A named copy keeps the texts alive for the whole loop below.
    const QuestionInfo options = row->value_item()->info();
    for (const std::u16string& option : std::get<OptionList>(options).texts) {
      EXPECT_LE(kit::FixedToFloat(kit::MeasureText(option, paint)), room) << testing::PrintToString(option);
    }
  }
}

class EveryLanguageTest : public SetupTest, public testing::WithParamInterface<size_t> {};

// The parameter is an index into the list of languages, 0 to 8. The check for nine entries makes a
// tenth language fail here and not go untested.
TEST_P(EveryLanguageTest, NoTextIsClippedOrLacksAGlyph) {
  // Attached before setup starts, so that the boot forms have entries whose texts are checked too.
  Drive::Attach({.bus = Bus::Sata}).Put(kDefaultLoader, OperatingSystem("system"));
  Drive::Attach().Put(kDefaultLoader, OperatingSystem("stick"));
  EnterSetup();
  ASSERT_EQ(Languages().size(), 9u);
  // A copy, as it is still needed after the language has been switched.
  const LanguageEntry language = Languages()[GetParam()];
  ClickFrameItem(advanced::Id::Language);
  EXPECT_TRUE(AllTextsFit());
  ClickText(language.name);
  ASSERT_EQ(CurrentLanguage(), language.code);

  if (language.code == "de-DE" || language.code == "ru-RU" || language.code == "ja-JP") {
    // By position, because the tab's name is translated by now.
    ClickView(*The<AdvancedPage>().item(advanced::Id::TabBar).children()[kBootTab]->view());
    EXPECT_TRUE(AdvancedPageMatches("advanced/boot_" + language.code));
  }
  for (const PageRecord& form : Tables().pages) {
    if (!CanShowForm(form) || IsBoardForm(form, FormId::Favorites)) continue;
    WithinSetup([&form] { The<AdvancedPage>().GoToForm(form.index); });
    EXPECT_TRUE(AllTextsFit()) << language.code << ", form " << form.form_id;
    ExpectOptionsFitTheirFields();
  }
  for (const advanced::Id button : {advanced::Id::Faq, advanced::Id::LastModified}) {
    ClickFrameItem(button);
    EXPECT_TRUE(AllTextsFit()) << language.code;
  }
  Press(ScanCode::Escape);
  Press(ScanCode::F10);
  EXPECT_TRUE(AllTextsFit()) << language.code;
}

INSTANTIATE_TEST_SUITE_P(, EveryLanguageTest, testing::Range<size_t>(0, 9));

}  // namespace
}  // namespace ovi::bed
