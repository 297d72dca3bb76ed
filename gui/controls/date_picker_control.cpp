#include "gui/controls/date_picker_control.h"

#include <algorithm>

#include "textui/calendar.h"

namespace ovi {
namespace {

enum Column : size_t { kDay, kMonth, kYear };

constexpr int kMonths = 12;
constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2100;

}  // namespace

DatePickerControl::DatePickerControl(View& view) : PickerControl(view) {
  SetOwner(kClassTag);
  GetStyle().text_color[Look::Normal] = kit::kWhite;
}

PickerControl::Numbers DatePickerControl::ReadNumbers(const efi::Time& time) const {
  return {time.day, time.month, time.year};
}

// The day stays while the user passes through a shorter month, and is limited only now.
void DatePickerControl::WriteNumbers(efi::Time& time) const {
  const Numbers& numbers = GetNumbers();
  time.day = static_cast<uint8_t>(std::min(numbers[kDay], GetRule(kDay).last));
  time.month = static_cast<uint8_t>(numbers[kMonth]);
  time.year = static_cast<uint16_t>(numbers[kYear]);
}

PickerControl::ColumnRule DatePickerControl::GetRule(size_t column) const {
  if (column == kYear) return {.first = kFirstYear, .last = kLastYear, .digits = 4};
  if (column == kMonth) return {.first = 1, .last = kMonths, .digits = 2};
  const int days = DaysInMonth(static_cast<unsigned>(GetNumbers()[kYear]), static_cast<unsigned>(GetNumbers()[kMonth]));
  return {.first = 1, .last = days, .digits = 2};
}

}  // namespace ovi
