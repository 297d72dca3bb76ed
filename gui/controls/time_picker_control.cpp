/*
 * Maps a clock time onto the picker's number columns and back, and gives the range and width of a
 * column.
 */
#include "gui/controls/time_picker_control.h"

namespace ovi {
namespace {

// The numbering must follow the order in ReadNumbers, because WriteNumbers picks the columns by
// it.
enum Column : size_t { kHour, kMinute, kSecond };

constexpr int kLastHour = 23;
constexpr int kLastMinuteOrSecond = 59;

}  // namespace

TimePickerControl::TimePickerControl(View& view) : PickerControl(view) { SetOwner(kClassTag); }

PickerControl::Numbers TimePickerControl::ReadNumbers(const efi::Time& time) const {
  return {time.hour, time.minute, time.second};
}

void TimePickerControl::WriteNumbers(efi::Time& time) const {
  time.hour = static_cast<uint8_t>(GetNumbers()[kHour]);
  time.minute = static_cast<uint8_t>(GetNumbers()[kMinute]);
  time.second = static_cast<uint8_t>(GetNumbers()[kSecond]);
}

PickerControl::ColumnRule TimePickerControl::GetRule(size_t column) const {
  return {.first = 0, .last = column == kHour ? kLastHour : kLastMinuteOrSecond, .digits = 2};
}

}  // namespace ovi
