/*
 * Goes through the languages one by one and checks in each that no text is cut off on the
 * favourites page, before and after its toggle, or in four menus. Setup is entered once, then run
 * again after each change of language, so that what is measured was opened in that language.
 */
#include "core/languages.h"
#include "gui/frontend/boot_menus/bbs_popup.h"
#include "gui/frontend/boot_menus/boot_menu_popup.h"
#include "gui/frontend/boot_menus/boot_popup.h"
#include "gui/frontend/favorites/favorites_layout.h"
#include "gui/frontend/favorites/favorites_page.h"
#include "gui/frontend/start_menu/start_menu.h"
#include "tests/gui/frontend/setup_fixture.h"
#include "tests/gui/frontend/text_fit.h"

namespace ovi::bed {
namespace {

using MenuLanguagesTest = SetupTest;

// A failed assertion leaves only this function, so the menus after it are still tried.
template <typename Menu>
void ExpectTextsFit() {
  WithinSetup([] { The<Menu>().Open(); });
  ASSERT_TRUE(The<Menu>().IsShown());
  EXPECT_TRUE(AllTextsFit());
}

TEST_F(MenuLanguagesTest, NoTextIsCutOffInAnyLanguage) {
  Drive::Attach().Put(kDefaultLoader, OperatingSystem("system"));
  EnterSetup();
  for (const LanguageEntry& language : Languages()) {
    SCOPED_TRACE(language.code);
    SetCurrentLanguage(language.code);
    WithinSetup([] { (void)TheRun().GuiRunSetup(); });
    Press(efi::ScanCode::F3);
    ASSERT_TRUE(The<FavoritesPage>().IsShown());
    EXPECT_TRUE(AllTextsFit());
    ClickView(*The<FavoritesPage>().item(favorites::Id::Toggle).view());
    EXPECT_TRUE(AllTextsFit());

    ExpectTextsFit<BootMenuPopup>();
    ExpectTextsFit<StartMenu>();
    ExpectTextsFit<BootPopup>();
    ExpectTextsFit<BbsPopup>();
  }
}

}  // namespace
}  // namespace ovi::bed
