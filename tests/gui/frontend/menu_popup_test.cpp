/*
 * Opens menus through ShowMenu of the post services protocol, as a caller outside the setup would,
 * and checks the status and the index that come back. The call ends only with the user's choice,
 * while OpenMenu returns with the menu still open. So the items, the status and the selection live
 * in the fixture, where the call can still reach them after OpenMenu has returned.
 */
#include "platform/protocols.h"
#include "resources/strings/boot.h"
#include "resources/strings/flash.h"
#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {
namespace {

class MenuPopupTest : public BedTest {
 protected:
  void OpenMenu(std::vector<efi::MenuItem> items, StringToken title = StringId::SelectBootDevice) {
    items_ = std::move(items);
    // Emptied so that the status of an earlier menu cannot pass for that of this one.
    status_.reset();
    WithinSetup([this, title] {
      status_ = LocateProtocol<efi::PostServicesProtocol>()->ShowMenu(nullptr, title, StringId::BootMenuLegend,
                                                                      items_.data(), items_.size(), &selection_);
    });
  }

  std::vector<efi::MenuItem> items_;
  std::optional<Status> status_;
  uint16_t selection_ = 0;
};

TEST_F(MenuPopupTest, OnlyAnEntryIsAChoiceAndItCountsInTheCallersArray) {
  const std::vector<efi::MenuItem> items = {
      {.text = efi::kMenuItemNotOffered},
      {.text = StringId::FlashDrive},
      {.text = StringId::FlashExit, .kind = efi::MenuItemKind::ExitKey},
      {.text = StringId::FlashFolder},
  };
  EnterSetup();
  OpenMenu(items);
  EXPECT_TRUE(MatchesPicture("menu_popup", Screen().Crop(0, 144, 1024, 480)));
  Press(efi::ScanCode::Down);
  PressEnter();
  EXPECT_EQ(status_, Status::Success);
  // Down goes from item 1 over the exit key to item 3. The hidden item and the key count too, so
  // the answer is 3, not 1.
  EXPECT_EQ(selection_, 3);
  EXPECT_EQ(items_[0].kind, efi::MenuItemKind::Hidden);

  for (const std::u16string_view button : {u"", u"Ok", u"Cancel"}) {
    OpenMenu(items);
    if (!button.empty()) MoveFocusTo(button, u'\t');
    button.empty() ? Press(efi::ScanCode::Escape) : PressEnter();
    EXPECT_EQ(status_, Status::Unsupported);
    EXPECT_TRUE(TheRun().MainPageShown());
  }

  // The popup's own title is not shown in place of one that a caller leaves out.
  OpenMenu(items, kNoString);
  EXPECT_FALSE(ShowsPart(u"Select a File System"));
  EXPECT_TRUE(Shows(u"Folder"));
  Press(efi::ScanCode::Escape);

  // Neither item is an entry, so the call ends at once, without a key, and a message is shown.
  OpenMenu({items[0], items[2]});
  EXPECT_EQ(status_, Status::Unsupported);
  EXPECT_TRUE(Shows(u"No Valid File Available in the Selected File System"));
}

}  // namespace
}  // namespace ovi::bed
