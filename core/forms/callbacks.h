// The calls of a form set's driver through its ConfigAccess callback.
#pragma once

#include <string_view>

#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

enum class FormAction {
  Change,  // CHANGING, and CHANGED when the driver accepts the value.
  Retrieve,
  FormOpen,
  FormClose,
  DefaultStandard,
  DefaultManufacturing,
};

// Tells the control's driver of the action and stores the value that comes back. A driver without an opinion answers
// Unsupported, which counts as consent: see IsAccepted.
Status CallFormCallBack(const ControlRecord& control, FormAction action);
bool IsAccepted(Status callback_status);

// Puts a value that the cache does not hold yet to the driver, with CHANGING, and when the driver accepts it stores
// it, as the driver may have changed it, and sends CHANGED. A password comes as it was typed.
Status OfferControlValue(const ControlRecord& control, ByteSpan value);
// The same with the value that the cache holds.
Status OfferCurrentValue(const ControlRecord& control);

// CallFormCallBack for every interactive control of the model.
void CallFormCallBackForAll(FormAction action);

// One CHANGING call for an action question, with its prompt as the value.
Status CallFormCallBackAction(const ControlRecord& control);

// One CHANGED call with a 64-bit value. The driver's action request is ignored.
Status CallConfigAccessChanged(efi::HiiHandle handle, uint16_t question_id, uint64_t value);

// Keeps the control's value before an edit, so that the next CallFormCallBack can show it to the driver and return to
// it when the driver refuses the edit. Null forgets it. EditControlValue does all of this in the right order.
void SaveControlValueForCallback(const ControlRecord* control);

// Keeps a newly typed password for the next CallFormCallBack, since the cache holds it scrambled. Null forgets it.
void SaveStringValueForCallback(const ControlRecord* control, std::u16string_view text = {});

}  // namespace ovi
