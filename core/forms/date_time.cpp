#include "core/forms/question_value.h"
#include "core/ifr/ifr_accessors.h"
#include "platform/firmware.h"

namespace ovi {
namespace {

using efi::IfrClockStorage;

struct FieldRange {
  uint8_t first;
  uint8_t last;
};

constexpr FieldRange kMonths{1, 12};
constexpr FieldRange kDays{1, 31};
constexpr FieldRange kHours{0, 23};
constexpr FieldRange kSixty{0, 59};

uint8_t Repaired(uint8_t wanted, uint8_t current, FieldRange range) {
  if (wanted <= range.last) return wanted;
  return current <= range.last ? current : range.first;
}

void CopyDate(efi::Time& to, uint16_t year, uint8_t month, uint8_t day) {
  to.year = year;
  to.month = month;
  to.day = day;
}

void CopyTime(efi::Time& to, uint8_t hour, uint8_t minute, uint8_t second) {
  to.hour = hour;
  to.minute = minute;
  to.second = second;
}

Result<efi::Time> ReadVarstore(const ControlRecord& control) {
  const Result<Bytes> value = GetControlValue(control);
  if (!value) return value.status();
  efi::Time result{};
  if (control.type == ControlType::Date) {
    const auto date = ByteReader(*value).Read<efi::HiiDate>();
    CopyDate(result, date.year, date.month, date.day);
  } else {
    const auto time = ByteReader(*value).Read<efi::HiiTime>();
    CopyTime(result, time.hour, time.minute, time.second);
  }
  return result;
}

Bytes ToVarstore(const ControlRecord& control, const efi::Time& time) {
  const efi::Time current = ReadVarstore(control).value_or({});
  if (control.type == ControlType::Date) {
    return ToVector(BytesOf(
        efi::HiiDate{time.year, Repaired(time.month, current.month, kMonths), Repaired(time.day, current.day, kDays)}));
  }
  return ToVector(
      BytesOf(efi::HiiTime{Repaired(time.hour, current.hour, kHours), Repaired(time.minute, current.minute, kSixty),
                           Repaired(time.second, current.second, kSixty)}));
}

}  // namespace

Result<efi::Time> GetDateTimeValue(const ControlRecord& control) {
  const IfrClockStorage storage = IfrGetClockStorage(control.opcode);
  if (storage == IfrClockStorage::Varstore) return ReadVarstore(control);

  efi::Time time{};
  efi::Boolean enabled = false;
  efi::Boolean pending = false;
  Status status = Status::Unsupported;
  if (storage == IfrClockStorage::RealTimeClock) status = RuntimeServices().GetTime(&time, nullptr);
  if (storage == IfrClockStorage::WakeupTimer) status = RuntimeServices().GetWakeupTime(&enabled, &pending, &time);
  if (Failed(status)) return status;
  return time;
}

Status SetDateTimeValue(const ControlRecord& control, const efi::Time& time) {
  const IfrClockStorage storage = IfrGetClockStorage(control.opcode);
  if (storage == IfrClockStorage::Varstore) return SetControlValue(control, ToVarstore(control, time));

  // A clock that has lost its time cannot be read, and must still let itself be set.
  efi::Time whole = GetDateTimeValue(control).value_or(time);
  if (control.type != ControlType::Time) CopyDate(whole, time.year, time.month, time.day);
  if (control.type != ControlType::Date) CopyTime(whole, time.hour, time.minute, time.second);
  if (storage == IfrClockStorage::RealTimeClock) return RuntimeServices().SetTime(&whole);
  return storage == IfrClockStorage::WakeupTimer ? RuntimeServices().SetWakeupTime(true, &whole) : Status::Unsupported;
}

Status EditDateTimeValue(const ControlRecord& control, const efi::Time& time) {
  if (IfrGetClockStorage(control.opcode) != IfrClockStorage::Varstore) return SetDateTimeValue(control, time);
  return EditControlValue(control, ToVarstore(control, time));
}

}  // namespace ovi
