/*
 * Opens date and time pickers by key or pointer, steps their columns and checks what they report
 * on closing. Opening reports Tick 3001 and closing Tick 3002, with a Commit before the latter
 * when a button or Enter ends the session. TakeReports empties the log, so each comparison covers
 * only what happened since the one before.
 */
#include "gui/controls/date_picker_control.h"
#include "gui/controls/time_picker_control.h"
#include "tests/gui/controls/control_fixture.h"

namespace ovi {
namespace {

using bed::Press;
using bed::Type;
using efi::ScanCode;
using Numbers = PickerControl::Numbers;

const Style kPlace = Themed() + Box(20, 20, 200, 30);

class PickerTest : public ControlTest {
 protected:
  // Takes the opening report out of the log, so a test that starts here sees only its own reports.
  template <typename T>
  T& OpenPicker(ValueTypeCode type, const efi::Time& time, const Style& place = kPlace) {
    T& picker = Make<T>(place, {type, time});
    Focus(picker);
    Type(u"\r");
    EXPECT_EQ(TakeReports(), Reports{"Tick 3001"});
    return picker;
  }
};

TEST_F(PickerTest, DateColumnsGoRoundByTheCalendar) {
  // Numbers hold day, month and year in that order, and the rights count columns from the day.
  // Three rights come round to the day again, so Down turns 1 April into the 30th. 2000 has a 29
  // February and 2100 has not. A day beyond its month, 31 February, goes up to 1. Years run from
  // 1990 to 2100 and wrap.
  const struct {
    Numbers from;
    int rights;
    ScanCode key;
    Numbers to;
  } kSteps[] = {
      {{31, 1, 2024}, 0, ScanCode::Up, {1, 1, 2024}},   {{28, 2, 2000}, 0, ScanCode::Up, {29, 2, 2000}},
      {{28, 2, 2100}, 0, ScanCode::Up, {1, 2, 2100}},   {{31, 2, 2023}, 0, ScanCode::Up, {1, 2, 2023}},
      {{1, 4, 2024}, 3, ScanCode::Down, {30, 4, 2024}}, {{31, 12, 2024}, 1, ScanCode::Up, {31, 1, 2024}},
      {{1, 1, 1990}, 2, ScanCode::Down, {1, 1, 2100}},
  };
  auto& picker = Make<DatePickerControl>(kPlace, {ValueTypeCode::Date});
  Focus(picker);
  for (const auto& step : kSteps) {
    picker.SetValue(efi::Time{.year = static_cast<uint16_t>(step.from[2]),
                              .month = static_cast<uint8_t>(step.from[1]),
                              .day = static_cast<uint8_t>(step.from[0])});
    Type(u"\r");
    for (int i = 0; i < step.rights; ++i) Press(ScanCode::Right);
    Press(step.key);
    EXPECT_EQ(picker.GetNumbers(), step.to) << "step " << &step - kSteps;
    // Escape closes the panel, so that the next round's Enter opens it afresh on the new value.
    Press(ScanCode::Escape);
  }
}

TEST_F(PickerTest, CommitLimitsTheDayAndKeepsTheTime) {
  auto& picker = OpenPicker<DatePickerControl>(ValueTypeCode::Date, {2024, 1, 31, 7, 4, 9});
  Press(ScanCode::Right);
  // The columns now hold 31 February 2024. The day is limited only on commit, to 29 in a leap
  // year.
  Press(ScanCode::Up);
  Type(u"\r");
  EXPECT_EQ(TakeReports(), (Reports{"Commit 2024-2-29 7:4:9", "Tick 3002"}));
  EXPECT_EQ(picker.GetShownText(), u"02/29/2024");
  EXPECT_EQ(picker.GetView().GetHeight(), 30);
}

TEST_F(PickerTest, PointerStepsSetsAndCancels) {
  auto& picker = OpenPicker<TimePickerControl>(ValueTypeCode::Time, {2024, 1, 31, 23, 0, 59});
  // The picker stands at 20, 20, so the columns are hit at x = 50, 114 and 178.
  const auto click_part = [](int column, int y) { bed::Click(20 + 30 + 64 * column, 20 + y); };
  constexpr int kUpRow = 12, kDownRow = 64, kButtonRow = 90;
  click_part(0, kUpRow);
  click_part(1, kDownRow);
  click_part(2, kUpRow);
  click_part(0, kButtonRow);
  // The parts wrap without carrying: 23 goes to 0 hours, 0 to 59 minutes and 59 to 0 seconds, and
  // the date stays.
  EXPECT_EQ(TakeReports(), (Reports{"Commit 2024-1-31 0:59:0", "Tick 3002"}));

  ClickOn(picker.GetView());
  EXPECT_FALSE(picker.IsOpen());
  Type(u"\r");
  click_part(0, kUpRow);
  click_part(2, kButtonRow);
  Type(u"\r");
  click_part(0, kUpRow);
  bed::Click(600, 600);
  // The third column's button reports a Commit without a value, and a click elsewhere only closes.
  // Neither keeps the stepped hour, so the text is still 00:59:00.
  EXPECT_EQ(TakeReports(), (Reports{"Tick 3001", "Commit", "Tick 3002", "Tick 3001", "Tick 3002"}));
  EXPECT_EQ(picker.GetShownText(), u"00:59:00");
}

TEST_F(PickerTest, OpenPanelsMatchTheirPicture) {
  const efi::Time moment{2024, 3, 5, 7, 4, 9};
  Make<TimePickerControl>(Themed() + Box(240, 20, 200, 30), {ValueTypeCode::Time, moment}).Press();
  OpenPicker<DatePickerControl>(ValueTypeCode::Date, moment);
  Press(ScanCode::Left);
  // This is the point where the first column's button was clicked in the test above, so the
  // picture shows it hovered.
  bed::MovePointer(50, 110);
  EXPECT_TRUE(LooksLike("open_pickers", 450, 140));
}

}  // namespace
}  // namespace ovi
