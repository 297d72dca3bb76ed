/*
 * Checks the list of favorite questions from the page that edits it, through the tab that shows
 * it, to the variables that keep it. Two variables matter: the list, which is written when setup
 * saves, and a flag, written at once, which says that the user has deleted the favorites and wants
 * no defaults. Most tests prepare these variables first, because setup reads them on its way up,
 * then edit through the page and look at Listed, Stored and DeletedFlag.
 */
#include "base/bytes.h"
#include "core/languages.h"
#include "core/model/setup_tables.h"
#include "gui/framework/view.h"
#include "gui/frontend/favorites/favorite_list.h"
#include "gui/frontend/favorites/favorites_layout.h"
#include "gui/frontend/favorites/favorites_page.h"
#include "gui/frontend/rows/form_lookup.h"
#include "tests/gui/frontend/advanced_fixture.h"
#include "tests/gui/frontend/menus_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

constexpr size_t kDefaultCount = 16;
// Of the forms down the left side.
constexpr size_t kAdvancedForm = 2;

class FavoritesTest : public SetupTest {
 protected:
  // Must run before setup is entered, or the defaults are in the list already. The attributes have
  // to be those setup uses for the flag, since the firmware would refuse its later writes
  // otherwise.
  static void StartWithoutFavorites() {
    EXPECT_EQ(WriteVariable(kFavoritesDeletedVariable, efi::kVariableStoredBootOnly, Bytes{1}), Status::Success);
  }

  static void OpenPage() {
    EnterSetup();
    Press(ScanCode::F3);
    ASSERT_TRUE(Shows(u"Setup Tree Map"));
  }

  static ItemNode& List() { return The<FavoritesPage>().item(favorites::Id::List); }

  static Texts Listed() {
    Texts texts;
    for (const Ref<ItemNode>& row : List().children()) texts.push_back(std::get<std::u16string>(row->value()));
    return texts;
  }

  // Of the Advanced form's tree.
  static void Add(std::u16string_view link, std::u16string_view question) {
    // Right opens the link's branch, without which the question has no row to focus. The focus
    // stays on the question, so a caller can go on from there.
    ClickText(u"Advanced");
    MoveFocusTo(link);
    Press(ScanCode::Right);
    MoveFocusTo(question);
    PressEnter();
  }

  static std::vector<FavoriteEntry> Stored() {
    // A missing variable gives an empty list, just as an empty one does.
    return ElementsOf<FavoriteEntry>(ReadVariable(kFavoritesVariable).value_or({}));
  }
  // A missing flag is nullopt, which equals neither 0 nor 1, so comparing with 0 also proves that
  // the flag was written.
  static std::optional<uint8_t> DeletedFlag() { return ReadVariableAs<uint8_t>(kFavoritesDeletedVariable); }
};

TEST_F(FavoritesTest, AFreshBoardHasTheDefaultsOnThePageAndInTheTab) {
  OpenPage();
  EXPECT_EQ(Listed().size(), kDefaultCount);
  EXPECT_EQ(Listed().front(), u"Overclock Tuner");
  ClickText(u"Advanced");
  Press(ScanCode::Right);
  Press(ScanCode::Down);
  PointAtText(u"Fast Boot");
  EXPECT_TRUE(ScreenMatches("menus/favorites"));

  Press(ScanCode::Escape);
  OpenTab(u"My Favorites");
  EXPECT_EQ(ValueBeside(u"Overclock Tuner"), u"Auto");
}

TEST_F(FavoritesTest, AnAddedQuestionCanBeEditedInTheTabAndSurvivesARestart) {
  StartWithoutFavorites();
  InEarlierBoot([] {
    OpenPage();
    Add(u"SATA Configuration", u"SATA Mode");
    // A second Enter on the same question must not add it twice.
    PressEnter();
    EXPECT_EQ(Listed(), Texts{u"SATA Mode"});
    // The first addition clears the flag at once, while the list itself waits for the save.
    EXPECT_EQ(DeletedFlag(), 0);
    EXPECT_TRUE(Stored().empty());

    ClickText(u"Exit (ESC)");
    OpenTab(u"My Favorites");
    Choose(u"SATA Mode", u"RAID");
    SaveWithReview();
  });
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].form, FormId::Sata);
  EnterSetup();
  OpenTab(u"My Favorites");
  EXPECT_EQ(ValueBeside(u"SATA Mode"), u"RAID");
  // The flag was cleared in the earlier boot, so it is not what keeps the defaults away here.
  EXPECT_FALSE(Shows(u"Overclock Tuner"));
}

TEST_F(FavoritesTest, F4GoesToTheQuestionAndDeleteMovesTheFocusOn) {
  StartWithoutFavorites();
  OpenPage();
  Add(u"SATA Configuration", u"SATA Controller");
  for (int more = 2; more > 0; --more) {
    Press(ScanCode::Down);
    PressEnter();
  }
  // A copy, as the deletions below change the list.
  const Texts added = Listed();
  ASSERT_EQ(added.size(), 3u);

  ClickView(*List().children()[1]->view());
  Press(ScanCode::F4);
  EXPECT_TRUE(TheRun().AdvancedPageShown());
  EXPECT_TRUE(Shows(u"Advanced\\SATA Configuration"));
  EXPECT_EQ(FocusedPrompt(), added[1]);

  Press(ScanCode::F3);
  for (int tabs = 2; tabs > 0; --tabs) Press(u'\t');
  MoveFocusTo(added[1]);
  // The focus goes to the entry after the deleted one, or to the one before if it was the last:
  // deleting the second of three leads to the third, and deleting that leads to the first.
  for (const std::u16string& next : {added[2], added[0]}) {
    Press(ScanCode::Delete);
    EXPECT_EQ(FocusedText(), next);
  }
  Press(ScanCode::Delete);
  EXPECT_EQ(Listed(), Texts{});
  // An empty list cannot hold the focus, so it has to land on something else.
  EXPECT_NE(FocusedText(), u"");

  // Nor do the defaults come back for a list that was emptied one by one.
  Press(ScanCode::Escape);
  SaveWithReview();
  EXPECT_EQ(DeletedFlag(), 1);
}

TEST_F(FavoritesTest, ThePointerAddsAndRemovesByTheIconsAtTheRowsEnds) {
  StartWithoutFavorites();
  OpenPage();
  ClickText(u"Boot");
  // The icon sits at the right end of a row, in the tree and in the list alike, so one helper
  // serves for adding and removing.
  const auto click_icon = [](const View& row) { Click(row.GetBounds().right - 10, row.GetAbsY() + 12); };
  click_icon(*The<FavoritesPage>().FocusedItem()->view());
  ASSERT_EQ(Listed(), Texts{u"Fast Boot"});
  click_icon(*List().children()[0]->view());
  EXPECT_EQ(Listed(), Texts{});
}

TEST_F(FavoritesTest, DeleteAllAndRecoverKeepEntriesThatMatchNothing) {
  // No question has this key, so the entry never shows as a row. It still makes the stored list
  // exist, which is why the page opens empty and not with the defaults.
  constexpr FavoriteEntry kGone{.key = 999, .second_key = 0, .form = FormId::Cpu};
  EXPECT_EQ(WriteVariable(kFavoritesVariable, efi::kVariableStored, BytesOf(kGone)), Status::Success);
  OpenPage();
  EXPECT_EQ(Listed(), Texts{});
  // The second click must find all defaults present and add none, leaving 16 and not 32.
  for (int times = 2; times > 0; --times) ClickText(u"Recover Default");
  EXPECT_EQ(Listed().size(), kDefaultCount);
  EXPECT_EQ(DeletedFlag(), 0);

  ClickText(u"Delete All");
  EXPECT_EQ(DeletedFlag(), 1);
  Press(ScanCode::Escape);
  OpenTab(u"My Favorites");
  EXPECT_FALSE(Shows(u"Overclock Tuner"));
  SaveWithReview();
  // Only the entries that were listed are gone. The unmatched one goes back to the store
  // unchanged.
  EXPECT_EQ(Stored(), std::vector{kGone});
}

TEST_F(FavoritesTest, FurtherRunsOfABootDoNotAddTheDefaultsAgain) {
  OpenPage();
  Press(ScanCode::Escape);
  // With nothing to boot, leaving setup enters it again.
  Press(ScanCode::Escape);
  PressEnter();
  ClickText(u"Continue Booting");
  Settle();
  ASSERT_TRUE(RunUntil(InSetup));
  // The page was opened in the first run, so one that is not built yet proves that a new run has
  // begun.
  ASSERT_FALSE(The<FavoritesPage>().IsBuilt()) << "This is still the first run.";
  SaveWithReview();
  // Defaults added once per run would make 32 here.
  EXPECT_EQ(Stored().size(), kDefaultCount);
}

TEST_F(FavoritesTest, AListThatCannotBeStoredIsReported) {
  // The firmware refuses to overwrite a variable with other attributes.
  EXPECT_EQ(WriteVariable(kFavoritesVariable, efi::kVariableStoredBootOnly, Bytes(sizeof(FavoriteEntry))),
            Status::Success);
  // The variable exists with boot-only attributes, so the save of the list fails. The user is
  // told, and the reset follows all the same once the message is closed.
  EnterSetup();
  Press(ScanCode::F10);
  ClickText(u"Ok");
  EXPECT_TRUE(ShowsPart(u"could not be stored"));
  PressEnter();
  EXPECT_TRUE(RunUntil([] { return ResetSeen().has_value(); }));
}

TEST_F(FavoritesTest, TheToggleAndThePagingButtonsWorkOnTheShownTree) {
  OpenPage();
  ClickText(u"Advanced");
  EXPECT_FALSE(Shows(u"SATA Mode"));
  // One button does both and changes its text, so it is found as "collapse all" further down.
  ClickText(u"expand all");
  EXPECT_TRUE(Shows(u"SATA Mode"));
  // The expanded tree is longer than its window, and this row lies below the visible part until
  // the page is turned.
  EXPECT_FALSE(Shows(u"Driver Health"));

  ClickView(*The<FavoritesPage>().item(favorites::Id::PageDown).view());
  EXPECT_TRUE(Shows(u"Driver Health"));
  ClickView(*The<FavoritesPage>().item(favorites::Id::PageUp).view());
  EXPECT_FALSE(Shows(u"Driver Health"));

  ClickText(u"collapse all");
  EXPECT_TRUE(Shows(u"Trusted Computing"));
  EXPECT_FALSE(Shows(u"SATA Mode"));
}

// Japanese sets no blanks between its words, so the help below the list must wrap beside its characters.
TEST_F(FavoritesTest, TheExpandedTreeLooksRightInJapanese) {
  EnterSetup();
  SetCurrentLanguage("ja-JP");
  WithinSetup([] { (void)TheRun().GuiRunSetup(); });
  Press(ScanCode::F3);
  // The rows and buttons are reached by position and id, since their texts are Japanese now.
  ClickView(*The<FavoritesPage>().item(favorites::Id::Forms).children()[kAdvancedForm]->view());
  ClickView(*The<FavoritesPage>().item(favorites::Id::Toggle).view());
  // Keeps the pointer and its highlight out of the picture.
  MovePointer(0, 0);
  EXPECT_TRUE(ScreenMatches("menus/favorites_expanded_ja-JP"));
}

TEST_F(FavoritesTest, FormsThatLinkToEachOtherGiveOneLevelEach) {
  EnterSetup();
  // The processor's form gets a copy of the link that leads to it, pointing back.
  const PageRecord& advanced = *FindQuestionByKey(FormId::Advanced);
  PageRecord& cpu = *PageGetRecord(FindQuestionByKey(FormId::Cpu)->index);
  // A copy, so that the Advanced form's own link keeps its target. The processor's form stores
  // only a pointer to it, so it has to outlive the page's walk through the forms.
  ControlRecord back = *advanced.controls.front();
  back.target_page = advanced.index;
  cpu.controls.push_back(&back);

  Press(ScanCode::F3);
  ClickText(u"Advanced");
  const ItemNode& link = *The<FavoritesPage>().FocusedItem();
  // Advanced leads to the processor's form, and that one back to Advanced. The way back is listed
  // as a row but not opened again, or the tree would have no end.
  EXPECT_EQ(link.children().back()->value(), link.value());
  EXPECT_TRUE(link.children().back()->children().empty());
}

}  // namespace
}  // namespace ovi::bed
