/*
 * Drives the popups, the selection list and the memo with keys and compares the console with what
 * a user would see. Objects that handle single actions are fed directly through Send, which also
 * redraws them. Popups that wait for an answer run beside the test through Start, and RunToEnd has
 * to come before their result is read.
 */
#include "base/format.h"
#include "core/hooks.h"
#include "core/message_box_record.h"
#include "tests/textui/text_fixture.h"
#include "textui/action_object.h"
#include "textui/choice_popup.h"
#include "textui/edit_popup.h"
#include "textui/selection_list.h"

namespace ovi::bed {
namespace {

using efi::MenuItemKind;
using efi::MessageBoxType;
using efi::ScanCode;
using PopupTest = TextScreenTest;

// Gives the object each key as a fresh action and draws once after the last, so the console shows
// the final state and none of the steps between.
void Send(TextObject& object, std::initializer_list<Key> keys) {
  for (const Key& key : keys) {
    ActionObject action;
    action.Set(KeyRecord{key.data.key.scan_code, key.data.key.character, key.data.shift_state});
    // A key that the object does not take is Unsupported, which the screen shows as well as a status would.
    (void)object.HandleAction(action);
  }
  EXPECT_EQ(object.Draw(), Status::Success);
  TextFlushLines();
}

TEST_F(PopupTest, ConfirmationIsDrawnAnsweredAndRemoved) {
  // The selection stops at both ends: with wrapping, two steps right would answer 0, and one right
  // and two left would answer 1. The x is ignored, and Escape answers like No.
  const std::pair<std::vector<Key>, uint8_t> cases[] = {
      {{u'\r'}, 0},
      {{ScanCode::Right, ScanCode::Right, u'\r'}, 1},
      {{ScanCode::Right, ScanCode::Left, ScanCode::Left, u'x', u'\r'}, 0},
      {{ScanCode::Escape}, 1},
  };
  for (const auto& [keys, expected] : cases) {
    // No button gives this value, so an answer that was not written is noticed.
    uint8_t answer = 0xFF;
    Start([&] { answer = PopupShowAndWait(message_box::kSave, MessageBoxType::YesNo); });
    ASSERT_TRUE(RunUntil([] { return ConsoleShows(u"Yes"); }));
    EXPECT_EQ(TrimmedConsoleText(),
              "┌─ Save Setup Values ─┐\n"
              "│                     │\n"
              "│ Save configuration? │\n"
              "│                     │\n"
              "├─────────────────────┤\n"
              "│    Yes    No        │\n"
              "└─────────────────────┘\n");
    EXPECT_EQ(AttributeOfText(u"Yes"), kHighlightAttribute);
    for (const Key& key : keys) Press(key);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(TrimmedConsoleText(), "");
  }
}

TEST_F(PopupTest, ButtonsStayOnTheScreenAndApartWhateverTheMessage) {
  std::u16string long_message;
  // The long message has 1890 characters in 200 lines. It is taller than the 31 rows, and a title
  // of the same length is wider than the 100 columns. The single question mark tests the other
  // extreme, a message narrower than its buttons.
  for (int i = 0; i < 200; ++i) long_message += Format(u"line %d\r\n", i);
  for (const std::u16string& message : {long_message, std::u16string(u"?")}) {
    ChoicePopup popup(
        {.title = std::u16string(message.size(), u'T'), .message = message, .type = MessageBoxType::OkCancel});
    EXPECT_EQ(popup.Draw(), Status::Success);
    EXPECT_LT(FindText(u" Ok ").column, FindText(u" Cancel ").column);
    // The frame's corner directly below the buttons shows that they lie in the last row inside it.
    EXPECT_EQ(FindText(u"┘").row, FindText(u" Ok ").row + 1);
  }
}

TEST_F(PopupTest, ButtonListWithoutButtonsIsLeftWithEscape) {
  ChoicePopup popup({.message = u"Nothing to choose", .type = MessageBoxType::ButtonList});
  // Enter has nothing to choose here, so the choice stays empty and the popup open.
  Send(popup, {ScanCode::Right, u'\r'});
  EXPECT_FALSE(popup.choice());
  Send(popup, {ScanCode::Escape});
  EXPECT_EQ(popup.choice(), ChoicePopup::kCancelled);
}

TEST_F(PopupTest, EditPopupRefusesWhatDoesNotFitAndEscapeTakesTheTypingBack) {
  // Static, so that the handler can count without a capture.
  static int refused = 0;
  Hook<HookId::KeyRefused>().Register({[] { ++refused; }});
  // The limit of 4 cuts the initial text to abcd. Backspace leaves abc, é fills the fourth place,
  // and x is refused.
  EditPopup popup(u"Name", 4, u"abcdefgh", EditPopup::Mode::Text);
  Send(popup, {u'\b', u'é', u'x', ScanCode::Left});
  EXPECT_TRUE(ConsoleShows(u"│abcé "));
  EXPECT_EQ(refused, 1);

  Send(popup, {ScanCode::Escape});
  EXPECT_EQ(popup.outcome(), EditPopup::Outcome::Cancelled);
  // Escape restores the text as it was cut at the start, not the eight characters passed in.
  EXPECT_EQ(popup.text().view(), u"abcd");
}

TEST_F(PopupTest, PasswordIsMaskedAndPlainAscii) {
  EditPopup popup(u"Password", 20, u"", EditPopup::Mode::Password);
  Start([&] {
    ActionObject action;
    EditPopupRun(popup, action);
  });
  // Backspace finds nothing to delete and é is dropped, which leaves three characters and three
  // asterisks.
  Type(u"\bs3é!");
  EXPECT_TRUE(ConsoleShows(u"│*** "));
  Press(u'\r');
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(popup.outcome(), EditPopup::Outcome::Accepted);
  EXPECT_EQ(popup.text().view(), u"s3!");
}

TEST_F(PopupTest, LongListScrollsWithTheSelection) {
  std::vector<std::u16string> texts;
  for (int i = 0; i < 30; ++i) texts.push_back(Format(u"item %02d", i));
  SelectionList list;
  list.InitFromTexts(u"Pick", texts);
  // Nineteen rows are visible, 00 to 18. The first PageDown goes to the last of them without
  // scrolling, and one step further moves the window by one.
  Send(list, {ScanCode::PageDown});
  EXPECT_EQ(AttributeOfText(u"item 18"), kHighlightAttribute);
  EXPECT_TRUE(ConsoleShows(u"item 00") && ConsoleShows(u"▼"));

  Send(list, {ScanCode::Down});
  EXPECT_FALSE(ConsoleShows(u"item 00"));
  EXPECT_TRUE(ConsoleShows(u"item 01"));
  // A full page from item 19 would pass the end, so the selection stops at 29; only a single step
  // wraps to the top.
  Send(list, {ScanCode::PageDown});
  EXPECT_EQ(AttributeOfText(u"item 29"), kHighlightAttribute);
  Send(list, {ScanCode::Down});
  EXPECT_EQ(AttributeOfText(u"item 00"), kHighlightAttribute);
}

TEST_F(PopupTest, MenuPassesOverWhatCannotBeChosen) {
  SelectionList list;
  std::vector<std::optional<size_t>> reports;
  list.SetCallback([&](std::optional<size_t> position) { reports.push_back(position); });
  list.InitFromOptions({.items = {{.separator = true},
                                  {.text = u"one"},
                                  {.text = u"grey", .kind = MenuItemKind::Grayed, .hot_key = {.character = u'g'}},
                                  {.text = u"two", .hot_key = {.character = u't'}},
                                  {.separator = true},
                                  {.text = u"secret", .kind = MenuItemKind::Hidden, .hot_key = {ScanCode::F5}}}});
  // Positions count separators and hidden items. The first Enter finds nothing selected. Down then
  // selects 1, Up wraps past everything that cannot be chosen to 3, and Down wraps back to 1. The
  // hot key g is dead because its item is grey, while F5 still reports the hidden item 5.
  Send(list, {u'\r', ScanCode::Down, u'\r', ScanCode::Up, u'\r', ScanCode::Down, u'g', ScanCode::F5, u'\r', u't',
              ScanCode::Escape});
  EXPECT_EQ(reports, (std::vector<std::optional<size_t>>{1, 3, 5, 1, 3, std::nullopt}));
  EXPECT_FALSE(ConsoleShows(u"secret"));

  reports.clear();
  list.InitFromOptions({.items = {{.text = u"grey", .kind = MenuItemKind::Grayed}, {.separator = true}}});
  // With nothing to select, the search for the next item has to end and Enter has to stay silent.
  Send(list, {ScanCode::Down, ScanCode::Up, u'\r'});
  EXPECT_TRUE(reports.empty());
}

TEST_F(PopupTest, MemoScrollsOnlyInTheHelpFrame) {
  MemoControl memo;
  memo.SetText(u"1\n2\n3\n4\n5");
  memo.SetSize(5, 3);
  Send(memo, {u'm'});
  EXPECT_EQ(TrimmedConsoleText(), "1\n2\n3\n");

  memo.SetFrameKind(FrameKind::Help);
  // Five lines in three rows allow two steps, so the last two keys do nothing. They are not
  // remembered either: a single k scrolls back at once.
  Send(memo, {u'm', u'm', u'm', u'm'});
  EXPECT_EQ(TrimmedConsoleText(), "3\n4\n5\n");
  Send(memo, {u'k'});
  EXPECT_EQ(TrimmedConsoleText(), "2\n3\n4\n");
}

}  // namespace
}  // namespace ovi::bed
