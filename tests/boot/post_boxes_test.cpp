/*
 * Opens the boxes and menus of the POST services over the logo screen and compares the console
 * text, the returned status and the values written back. Calls that wait for the user run in the
 * background through Open, the test presses keys, and Closed collects the status. Calls that are
 * refused, or that don't wait, are made directly. Several tests also check that the screen is
 * clean once the box has gone.
 */
#include "boot/run_to_boot_state.h"
#include "core/hii_strings.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "resources/strings/boxes.h"
#include "tests/boot/post_fixture.h"
#include "tests/textui/text_fixture.h"

namespace ovi::bed {
namespace {

using efi::MenuItemKind;
using efi::MessageBoxType;
using efi::ProgressBoxAction;
using efi::ScanCode;

// The driver is loaded but its boot run isn't started, so the post state stays at the logo screen
// until a test changes it.
struct PostBoxTest : PostTest {
  PostBoxTest() {
    SetQuietBoot(QuietBoot::Logo);
    Load();
  }

  static StringToken Text(std::u16string_view text) { return HiiAddOrUpdateString(DriverHiiHandle(), text); }

  // Calls an operation that waits for the user, in the background.
  void Open(std::function<Status()> operation) {
    // Cleared so that Closed can't return the status of an earlier call. If the operation doesn't
    // end, Closed gives Timeout.
    returned_.reset();
    // The operation is copied because Open returns while it still runs. Whatever the caller's
    // lambda refers to has to live until Closed.
    Start([this, operation] { returned_ = operation(); });
    RunFor(Milliseconds(500));
  }
  Status Closed() {
    EXPECT_TRUE(RunToEnd(Seconds(1)));
    return returned_.value_or(Status::Timeout);
  }

  void OpenMenu(std::vector<efi::MenuItem>& items, uint16_t& selection) {
    // ShowMenu answers NotReady while the logo state lasts.
    RunToBoot().post_state = PostState::RunToBoot;
    Open([&] {
      return Post().ShowMenu(nullptr, Text(u"Menu"), Text(u"Up\r\nDown"), items.data(), items.size(), &selection);
    });
  }
};

TEST_F(PostBoxTest, MessageBoxIsSeenOverTheLogoAndLeavesNothingBehind) {
  const Picture logo = Screen();
  const Holdings holdings = CurrentHoldings();
  uint8_t choice = 0xFF;
  Open([&] { return Post().ShowMessageBox(u"Fan", u"The fan has stopped.", MessageBoxType::OkCancel, &choice); });
  EXPECT_TRUE(ConsoleShows(u"The fan has stopped."));
  Press(ScanCode::Right);
  Press(u'\r');
  EXPECT_EQ(Closed(), Status::Success);
  // Right moves from OK to Cancel, which is index 1. The start value of 0xFF shows that the box
  // wrote it.
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(TrimmedConsoleText(), "");
  EXPECT_TRUE(Screen() == logo);
  EXPECT_EQ(CurrentHoldings(), holdings);
}

TEST_F(PostBoxTest, HotKeyPollLeavesTheKeysToAnOpenBox) {
  Open([] { return Post().ShowMessageBox(u"", u"Wait", MessageBoxType::Ok, nullptr); });
  // The last key comes at 59 * 70 = 4130 ms, inside the five seconds. A poll that took one of them
  // would have set the setup request.
  for (int i = 0; i < 60; ++i) QueueKey(ScanCode::Delete, Milliseconds(i * 70));
  RunFor(Seconds(5));
  EXPECT_FALSE(RunToBoot().setup_requested);
}

TEST_F(PostBoxTest, ExtendedBoxEndsWithAButtonOrOneOfTheCallersKeys) {
  const StringToken options[] = {StringId::Yes, StringId::No, StringId::Cancel, StringId::Ok, StringId::Ok};
  const efi::PostKeySpec key = {ScanCode::F3, 0, efi::kEitherControl};
  uint8_t selection = 0xFF;
  efi::PostKeySpec pressed;
  const auto show = [&](uint16_t count) {
    return Post().ShowMessageBoxEx(u"Title", u"Text", nullptr, 4, MessageBoxType::ButtonList, options, count, &key, 1,
                                   &selection, &pressed);
  };
  // Five buttons are refused at once, without a box, so this can be called in the foreground.
  EXPECT_EQ(show(5), Status::Unsupported);

  Open([&] { return show(3); });
  EXPECT_EQ(AttributeOfText(u"Cancel"), 0x4F);
  // Plain F3 lacks the Control key and leaves the box open. With left Control it matches, and the
  // box reports the caller's own key with its either-side flag, not the key as pressed. The
  // selection isn't touched.
  Press(ScanCode::F3);
  Press({ScanCode::F3, efi::kLeftControl});
  EXPECT_EQ(Closed(), Status::Success);
  EXPECT_EQ(pressed, key);
  EXPECT_EQ(selection, 0xFF);

  Open([&] { return show(3); });
  // Four steps over three buttons end on index 2. If the selection wrapped round, it would be on
  // 1.
  for (int i = 0; i < 4; ++i) Press(ScanCode::Right);
  Press(u'\r');
  EXPECT_EQ(Closed(), Status::Success);
  EXPECT_EQ(selection, 2);
}

TEST_F(PostBoxTest, ProgressBoxLivesUnderItsHandle) {
  void* handle = nullptr;
  efi::PostKeySpec pressed;
  const auto progress = [&](ProgressBoxAction action, const char16_t* message, size_t percent) {
    return Post().ShowProgressBox(action, u"Copy", message, u"Esc", percent, &handle, &pressed);
  };
  // Nothing is open yet, so there is no box to update. Opening without a place for the handle is
  // refused too.
  EXPECT_EQ(progress(ProgressBoxAction::Update, nullptr, 0), Status::Unsupported);
  EXPECT_EQ(Post().ShowProgressBox(ProgressBoxAction::Open, u"", u"", u"", 0, nullptr, nullptr), Status::Unsupported);

  ASSERT_EQ(progress(ProgressBoxAction::Open, u"Reading the files.", 0), Status::Success);
  // An update doesn't wait for a key, but it hands over one that is already queued.
  QueueKey(ScanCode::Escape);
  EXPECT_EQ(progress(ProgressBoxAction::Update, u"Writing", 37), Status::Success);
  EXPECT_EQ(pressed.scan_code, ScanCode::Escape);
  // The bar has 20 cells, and 37% of them is 7.4, drawn as 7.
  EXPECT_EQ(TrimmedConsoleText(),
            "┌─────── Copy ───────┐\n"
            "│                    │\n"
            "│      Writing       │\n"
            "│                    │\n"
            "├────────37%─────────┤\n"
            "│███████             │\n"
            "└─────── Esc ────────┘\n");
  // Percentages above 100 are cut to 100, which fills the bar up to the frame.
  EXPECT_EQ(progress(ProgressBoxAction::Update, nullptr, 250), Status::Success);
  EXPECT_TRUE(ConsoleShows(u"100%") && ConsoleShows(u"█│"));

  EXPECT_EQ(progress(ProgressBoxAction::Close, nullptr, 0), Status::Success);
  EXPECT_EQ(TrimmedConsoleText(), "");
  // The first Close ended the box, so the second finds none.
  EXPECT_EQ(progress(ProgressBoxAction::Close, nullptr, 0), Status::Unsupported);
}

TEST_F(PostBoxTest, InfoBoxGoesWithItsTimerOrWithTheNextOne) {
  efi::Event timer = nullptr;
  EXPECT_EQ(Post().ShowInfoBox(u"", u"one second", 1, &timer), Status::Success);
  // The second box replaces the first and has no time limit. The first one's second runs out
  // within the wait and must not take this box away.
  EXPECT_EQ(Post().ShowInfoBox(u"", u"stays", 0, &timer), Status::Success);
  RunFor(Seconds(5));
  EXPECT_FALSE(ConsoleShows(u"one second"));
  EXPECT_TRUE(ConsoleShows(u"stays"));

  // This box expires after two seconds, while the message box covers it. Closing the message box
  // must not bring back what it was drawn over, so the console ends up empty.
  EXPECT_EQ(Post().ShowInfoBox(u"", u"a wide box that goes away under another one", 2, &timer), Status::Success);
  Open([] { return Post().ShowMessageBox(u"", u"on top", MessageBoxType::Ok, nullptr); });
  RunFor(Seconds(3));
  EXPECT_TRUE(ConsoleShows(u"on top"));
  Press(u'\r');
  EXPECT_EQ(TrimmedConsoleText(), "");
}

TEST_F(PostBoxTest, InfoBoxDoesNotPaintTheLogoOverWhatCameAfterIt) {
  EXPECT_EQ(Post().ShowInfoBox(u"", u"late", 1, nullptr), Status::Success);
  // Stands for setup having taken the screen before the box's second is up. When the time comes,
  // no pixel may be flushed.
  RunToBoot().post_state = PostState::SetupRunning;
  const uint64_t flushed = PixelsFlushed();
  RunFor(Seconds(2));
  EXPECT_EQ(PixelsFlushed(), flushed);
}

TEST_F(PostBoxTest, MenuReturnsTheIndexOfTheChosenItem) {
  // Two items share this text, so the returned index is what tells them apart.
  const StringToken twin = Text(u"Drive");
  std::vector<efi::MenuItem> items = {{efi::kMenuItemNotOffered},
                                      {.text = Text(u"Grey"), .kind = MenuItemKind::Grayed},
                                      {twin},
                                      {efi::kMenuSeparator},
                                      {twin}};
  uint16_t selection = 99;
  EXPECT_EQ(Post().ShowMenu(nullptr, 0, 0, items.data(), items.size(), &selection), Status::NotReady);

  OpenMenu(items, selection);
  EXPECT_EQ(TrimmedConsoleText(),
            "┌─────────────┐\n"
            "│    Menu     │\n"
            "│─────────────│\n"
            "│ Grey        │\n"
            "│ Drive       │\n"
            "├─────────────┤\n"
            "│ Drive       │\n"
            "│─────────────│\n"
            "│     Up      │\n"
            "│    Down     │\n"
            "└─────────────┘\n");
  // The start selection of 99 is out of range. Item 0 isn't offered and item 1 is grayed, so the
  // highlight starts on item 2.
  Press(u'\r');
  EXPECT_EQ(Closed(), Status::Success);
  EXPECT_EQ(selection, 2);
  EXPECT_EQ(TrimmedConsoleText(), "");

  // Item 3 is a separator, so the highlight moves on to 4. That index is written back even though
  // Escape aborts the menu.
  OpenMenu(items, selection = 3);
  Press(ScanCode::Escape);
  EXPECT_EQ(Closed(), Status::Aborted);
  EXPECT_EQ(selection, 4);

  // The one item left isn't offered, and a menu with nothing to choose is refused.
  items.resize(1);
  OpenMenu(items, selection);
  EXPECT_EQ(Closed(), Status::Unsupported);
}

TEST_F(PostBoxTest, MenuFollowsItsCallbacksAndItsExitKeyReplacesEscape) {
  // Static, because the callback has to be a plain function without captures and still reach the
  // items.
  static std::vector<efi::MenuItem> items = {
      {.text = Text(u"Once"), .callback = [](uint64_t index, auto...) { items[index].kind = MenuItemKind::Grayed; }},
      {.text = Text(u"Other")},
      {.key = {ScanCode::F10}, .kind = MenuItemKind::ExitKey},
  };
  uint16_t selection = 0;
  OpenMenu(items, selection);
  // Enter runs the callback, which grays its own item. The menu stays open and moves the highlight
  // to the other one. Escape then does nothing, as an exit key is among the items.
  Press(u'\r');
  Press(ScanCode::Escape);
  ASSERT_FALSE(Finished());
  EXPECT_EQ(AttributeOfText(u"Once"), 0x17);
  EXPECT_EQ(AttributeOfText(u"Other"), 0x0F);
  Press(ScanCode::F10);
  EXPECT_EQ(Closed(), Status::Aborted);
}

TEST_F(PostBoxTest, InputBoxFiltersItsFieldsAndWritesThemOnlyWhenAnswered) {
  // The arrays have room for the field's maximum length and a terminator, such as 4 + 1 for the
  // port.
  char16_t port[5] = u"80";
  char16_t secret[9] = u"";
  char16_t vowels[4] = u"";
  efi::PostInputField fields[] = {{Text(u"Port"), 4, efi::InputFilter::Digits, false, port},
                                  {Text(u"Secret"), 8, efi::InputFilter::Any, true, secret},
                                  {Text(u"Vowels"), 3, efi::InputFilter::Custom, false, vowels}};
  const auto show = [&] {
    // The box has to take keys even when its caller runs at this raised priority level.
    const RaisedTpl notification(efi::Tpl::Callback);
    return Post().ShowTextInputBox(
        DriverHiiHandle(), Text(u"Server"), fields, 3,
        [](uint16_t field, char16_t c, const char16_t*) -> efi::Boolean { return field == 2 && c == u'a'; });
  };

  Open(show);
  Type(u"1");
  Press(ScanCode::Escape);
  EXPECT_EQ(Closed(), Status::Aborted);
  // Typing goes into a copy, so Escape leaves the caller's text as it was.
  EXPECT_EQ(std::u16string(port), u"80");

  Open(show);
  // Backspace makes "80" into "8", the digit filter drops x, ! and the dot, and 443 fills the four
  // places, so the 5 is lost. Tab and Enter both go on to the next field, and the callback lets a
  // through but not b. Enter in the last field submits.
  Type(u"\bx!.4435\tp@ss\rab");
  EXPECT_EQ(TrimmedConsoleText(),
            "┌──────── Server ────────┐\n"
            "│     Port [8443]        │\n"
            "│   Secret [****    ]    │\n"
            "│   Vowels [a  ]         │\n"
            "└────────────────────────┘\n");
  Press(u'\r');
  EXPECT_EQ(Closed(), Status::Success);
  EXPECT_EQ(std::u16string(port) + secret + vowels, u"8443p@ssa");

  fields[1].max_length = 0;
  // Both lengths are refused before a box opens, with different statuses: zero as invalid, 200 as
  // more than is supported.
  EXPECT_EQ(show(), Status::InvalidParameter);
  fields[1].max_length = 200;
  EXPECT_EQ(show(), Status::Unsupported);
}

TEST_F(PostBoxTest, GraphicalServicesTakeTheBoxesOverAndSeeTheDriversState) {
  static std::vector<size_t> shared;
  static const PostState* state = nullptr;
  // Installed after the driver was loaded, so the driver must look for these services when a box
  // is called for.
  static efi::GraphicalPostServices graphical = {
      .ShowMessageBox = [](auto...) { return Status::MediaChanged; },
      .Attach = [](auto...) { return Status::Success; },
      .Share =
          [](efi::SharedPostValue value, efi::Boolean, void*, void* second) {
            shared.push_back(static_cast<size_t>(value));
            if (value == efi::SharedPostValue::PostState) state = static_cast<PostState*>(second);
            return Status::Success;
          },
  };
  EXPECT_EQ(InstallProtocol(graphical), Status::Success);
  EXPECT_EQ(Post().ShowMessageBox(u"", u"", MessageBoxType::Ok, nullptr), Status::MediaChanged);
  EXPECT_EQ(shared, (std::vector<size_t>{0, 3, 4, 5, 6, 7, 8, 9, 12, 13}));
  // Read through the shared pointer after the call, it gives the driver's post state.
  EXPECT_EQ(*state, PostState::LogoScreen);

  SystemTable().con_out = nullptr;
  // The missing console is noticed before the graphical services are asked, or this would be
  // MediaChanged again.
  EXPECT_EQ(Post().ShowMessageBox(u"", u"", MessageBoxType::Ok, nullptr), Status::NotReady);
}

}  // namespace
}  // namespace ovi::bed
