// The value of one question, wherever it is kept.
#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "core/model/records.h"
#include "platform/status.h"
#include "platform/uefi/types.h"

namespace ovi {

// The cached bytes of the question, or the same as a number. These fail for a control without a value.
Result<Bytes> GetControlValue(const ControlRecord& control);
Result<uint64_t> GetControlNumber(const ControlRecord& control);

// Puts the value, fitted to the question's width, into the cache. The driver is not asked.
Status SetControlValue(const ControlRecord& control, ByteSpan value);

// The same for a value that the user or the driver has just given: a password is scrambled on its way in, and the
// question's WRITE expression runs.
Status StoreEnteredValue(const ControlRecord& control, ByteSpan value);

// An edit by the user: stores the value, which the driver of an interactive question may change or refuse.
// After an error the old value stands.
Status EditControlValue(const ControlRecord& control, ByteSpan value);
Status EditControlNumber(const ControlRecord& control, uint64_t value);

// A date or time from the real-time clock, the wake-up timer or the question's variable. A date question sets only the
// date and a time question only the time.
Result<efi::Time> GetDateTimeValue(const ControlRecord& control);
Status SetDateTimeValue(const ControlRecord& control, const efi::Time& time);
// SetDateTimeValue as an edit by the user: see EditControlValue.
Status EditDateTimeValue(const ControlRecord& control, const efi::Time& time);

// Reads the value from its store again. When that brings nothing new, an interactive question asks its driver.
Status ReloadControlValue(const ControlRecord& control);

uint16_t ControlValueWidth(const ControlRecord& control);

// Whether the question holds a system or drive password, which is stored scrambled.
bool IsPasswordQuestion(const ControlRecord& control);

// Gives every control on the page of `control` its default of that id.
Status ApplyDefaultId(const ControlRecord& control, uint16_t default_id);

}  // namespace ovi
