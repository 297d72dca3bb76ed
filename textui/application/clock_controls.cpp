#include "textui/application/clock_controls.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "resources/strings/text_application.h"
#include "textui/calendar.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi::text {
namespace {

bool handlers_installed = false;

}  // namespace

void InstallDateTimeHandlers() { handlers_installed = true; }
bool DateTimeHandlersInstalled() { return handlers_installed; }

efi::Time ClockControl::Value() const { return GetDateTimeValue(*control_).value_or({}); }

// Only the current field shows the focus.
void ClockControl::DrawValue(const CellRect& place, TextAttribute colors) {
  const TextAttribute plain = focused_ ? attribute() : colors;
  size_t column = place.column;
  const auto draw = [&](const std::u16string& text, TextAttribute look) {
    TextDrawStringAt(column, place.row, TextCut(text, place.column + place.width - column), look);
    column = std::min(column + TextCells(text), place.column + place.width);
  };
  const efi::Time time = Value();
  draw(u"[" + Lead(time), plain);
  for (size_t i = 0; i < kFieldCount; ++i) {
    draw(Format(u"%0*u", Fields()[i].digits, editing_ && i == field_ ? typed_ : Split(time)[i]),
         i == field_ ? colors : plain);
    draw({i + 1 < kFieldCount ? Separator() : u']'}, plain);
  }
}

void ClockControl::Store(unsigned field_value, bool stepped_up) {
  const efi::Time time = Value();
  Values values = Split(time);
  values[field_] = field_value;
  AfterEdit(EditDateTimeValue(*control_, Join(time, values, stepped_up)));
}

void ClockControl::DateTimeControlCommit() {
  const Field& field = Fields()[field_];
  if (std::exchange(editing_, false) && typed_ >= field.least && typed_ <= field.most) Store(typed_, false);
}

void ClockControl::Leave() {
  if (StoresOnLeaving()) DateTimeControlCommit();
  editing_ = false;
}

void ClockControl::Step(bool up) {
  DateTimeControlCommit();
  const Field& field = Fields()[field_];
  const unsigned value = Split(Value())[field_];
  const bool wraps = up ? value >= field.most : value <= field.least;
  Store(wraps ? (up ? field.least : field.most) : (up ? value + 1 : value - 1), up);
}

// The digit comes in from the right and pushes the leftmost one out.
void ClockControl::TypeDigit(char16_t digit) {
  if (!std::exchange(editing_, true)) typed_ = Split(Value())[field_];
  const std::u16string shifted = Format(u"%0*u%c", Fields()[field_].digits, typed_, digit).substr(1);
  typed_ = static_cast<unsigned>(StrToNumber(shifted, NumberBase::Decimal));
}

bool ClockControl::HandleInput(BrowserAction meaning, ActionObject& action) {
  switch (meaning) {
    case BrowserAction::Tab:
    case BrowserAction::Enter:
    case BrowserAction::ShiftTab:
      Leave();
      field_ = (field_ + (meaning == BrowserAction::ShiftTab ? kFieldCount - 1 : 1)) % kFieldCount;
      return true;
    case BrowserAction::Plus:
    case BrowserAction::Minus:
      Step(meaning == BrowserAction::Plus);
      return true;
    case BrowserAction::Digit:
      TypeDigit(action.key()->character);
      return true;
    case BrowserAction::Escape:
      return std::exchange(editing_, false);
    default:
      Leave();
      return false;
  }
}

const std::array<ClockControl::Field, ClockControl::kFieldCount>& TextTime::Fields() const {
  static constexpr std::array<Field, kFieldCount> kFields = {{{0, 23, 2}, {0, 59, 2}, {0, 59, 2}}};
  return kFields;
}

efi::Time TextTime::Join(efi::Time time, const Values& values, bool) const {
  const auto [hour, minute, second] = values;
  time.hour = static_cast<uint8_t>(hour);
  time.minute = static_cast<uint8_t>(minute);
  time.second = static_cast<uint8_t>(second);
  return time;
}

const std::array<ClockControl::Field, ClockControl::kFieldCount>& TextDate::Fields() const {
  static constexpr std::array<Field, kFieldCount> kFields = {{{1, 12, 2}, {1, 31, 2}, {0, 9999, 4}}};
  return kFields;
}

efi::Time TextDate::Join(efi::Time time, const Values& values, bool stepped_up) const {
  const auto [month, day, year] = values;
  const uint8_t last_day = DaysInMonth(year, month);
  time.year = static_cast<uint16_t>(year);
  time.month = static_cast<uint8_t>(month);
  time.day = day <= last_day ? static_cast<uint8_t>(day) : stepped_up ? 1 : last_day;
  return time;
}

std::u16string TextDate::Lead(const efi::Time& date) const {
  return OwnText(static_cast<StringToken>(StringId::Sunday + DayOfWeek(date))) + u" ";
}

}  // namespace ovi::text
