/*
 * Feeds keys, elapsed time and pointer movements into the test bed and checks what the text
 * browser's input side makes of them. The two table tests need no screen, while the others run on
 * the fixture, where queued input waits until something reads it. Reading changes state: one read
 * empties the key queue, and an action object holds its input until it is cleared.
 */
#include "platform/protocols.h"
#include "tests/textui/text_fixture.h"
#include "textui/action_object.h"
#include "textui/calendar.h"
#include "textui/click_area_object.h"
#include "textui/hot_key_object.h"
#include "textui/pointer_reader.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using InputTest = TextScreenTest;

TEST(KeyToAction, FollowsKeyAndModifiers) {
  using enum BrowserAction;
  // The valid flag alone counts as no modifier. Either shift key turns Tab into ShiftTab, but
  // Control, or Alt beside shift, gives None. Letter case matters: k scrolls the help, K is an
  // ordinary letter.
  const std::pair<KeyRecord, BrowserAction> cases[] = {
      {{.character = u'\t', .shift_state = efi::kShiftStateValid}, Tab},
      {{.character = u'\t', .shift_state = efi::kShiftStateValid | efi::kLeftShift}, ShiftTab},
      {{.character = u'\t', .shift_state = efi::kEitherShift}, ShiftTab},
      {{.character = u'\t', .shift_state = efi::kLeftControl}, None},
      {{.character = u'\t', .shift_state = efi::kLeftShift | efi::kLeftAlt}, None},
      {{.character = u'k'}, HelpUp},
      {{.character = u'K'}, Letter},
      {{.character = u'5'}, Digit},
      {{.character = u'+'}, Plus},
      {{ScanCode::Left}, Left},
      {{ScanCode::F1}, None},
  };
  for (const auto& [key, action] : cases)
    EXPECT_EQ(KeyToAction(key), action) << int{key.character} << ' ' << key.shift_state;
}

TEST(Calendar, DayOfWeek) {
  // Days count from Sunday as 0, so a Saturday is 6.
  EXPECT_EQ(DayOfWeek({2000, 1, 1}), 6u);
  EXPECT_EQ(DayOfWeek({2000, 2, 29}), 2u);
  EXPECT_EQ(DayOfWeek({2000, 3, 1}), 3u);
  // 1900 is no leap year although 4 divides it; with a 29 February this would be 5.
  EXPECT_EQ(DayOfWeek({1900, 3, 1}), 4u);
  // The calendar repeats after 400 years, so year 0 begins on the same weekday as 2000.
  EXPECT_EQ(DayOfWeek({0, 1, 1}), 6u);
}

TEST_F(InputTest, ReadingTakesTheFirstKeyAndDropsTheRest) {
  // The loop also visits the literal's terminating zero, which becomes d, so four keys are queued.
  for (const char16_t character : u"abc") QueueKey(character == 0 ? u'd' : character);
  EXPECT_EQ(TextReadKey().value_or({}).character, u'a');
  EXPECT_EQ(TextReadKey().status(), Status::NotReady);

  // A record with a modifier but neither scan code nor character must not pass for a key.
  Key shift_only(ScanCode::None, efi::kLeftShift);
  shift_only.data.toggle_state = efi::kKeyStateExposed;
  QueueKey(shift_only);
  EXPECT_EQ(TextReadKey().status(), Status::NotReady);
}

TEST_F(InputTest, TicksComeInOneBatchBeforeKeysAndAnActionStaysUntilCleared) {
  ActionObject action;
  // 1005 ms hold ten whole ticks of 100 ms, delivered together before the key.
  RunFor(Milliseconds(1005));
  QueueKey(u'x');
  ASSERT_TRUE(action.Next());
  EXPECT_EQ(action.ticks(), 10u);

  ASSERT_TRUE(action.Next());
  // The action still holds x, so y must not replace it.
  QueueKey(u'y');
  EXPECT_EQ(action.GetAction(), Status::Success);
  EXPECT_EQ(action.key()->character, u'x');
}

TEST_F(InputTest, HotKeysAndClickAreasConsumeOnlyTheirOwnActions) {
  int calls = 0;
  bool modal = false;
  HotKeyObject hot_key({ScanCode::F10}, [&] { ++calls; });
  // Column 1, row 3, width 10 and height 2 cover columns 1 to 10 and rows 3 to 4.
  ClickAreaObject area(
      {1, 3, 10, 2}, [&](const PointerEvent&) { ++calls; }, [&] { return modal; });
  const auto consumed = [&](auto input) {
    ActionObject action;
    action.Set(input);
    // Each says Unsupported for what is not its own; what counts is whether the action was taken.
    (void)hot_key.HandleAction(action);
    (void)area.HandleAction(action);
    return !action.pending();
  };

  EXPECT_TRUE(consumed(KeyRecord{ScanCode::F10}));
  EXPECT_FALSE(consumed(KeyRecord{ScanCode::F10, 0, efi::kLeftShift}));
  EXPECT_TRUE(consumed(PointerEvent{.row = 4, .column = 10}));
  EXPECT_FALSE(consumed(PointerEvent{.row = 4, .column = 11}));
  modal = true;
  EXPECT_FALSE(consumed(PointerEvent{.row = 4, .column = 10}));
  EXPECT_EQ(calls, 2);
}

TEST_F(InputTest, PointerReportsChangesAndLeavesTheButtonsToABridgedComponent) {
  auto& pointer = *LocateProtocol<efi::CursorPointerProtocol>();
  EXPECT_EQ(pointer.SetRange(&pointer, 0, 0, Screen().width, Screen().height), Status::Success);
  EXPECT_EQ(pointer.Start(&pointer), Status::Success);
  PointerReader reader(pointer, [](int32_t x, int32_t) { return x > 550; });
  EXPECT_EQ(reader.PointerGetState().status(), Status::NotReady);

  MovePointer(100, 200);
  EXPECT_NEAR(reader.PointerGetState().value_or({}).y, 200, 1);
  HoldButton(Button::Left);
  EXPECT_TRUE(reader.PointerGetState().value_or({}).left);
  // The button is still down, but an unchanged state is not reported twice.
  EXPECT_EQ(reader.PointerGetState().status(), Status::NotReady);
  MovePointer(600, 200);
  // The fallback has the button pressed, so a missing report would fail here too.
  EXPECT_FALSE(reader.PointerGetState().value_or({.left = true}).left);
}

}  // namespace
}  // namespace ovi::bed
