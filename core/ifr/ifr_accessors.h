// What the opcodes of statements and questions say. Every accessor gives 0 for null and for an opcode without the
// field.
#pragma once

#include <cstdint>
#include <optional>

#include "core/ifr/ifr_package.h"
#include "core/ifr/value_bytes.h"
#include "core/model/records.h"

namespace ovi {

// Whether the opcode starts with a question header. A reset button does not.
bool IfrIsQuestion(const IfrOp* op);
// SUPPRESS_IF, GRAY_OUT_IF or DISABLE_IF.
bool IfrIsCondition(const IfrOp* op);
// INCONSISTENT_IF or NO_SUBMIT_IF.
bool IfrIsCheck(const IfrOp* op);
// FORM or FORM_MAP.
bool IfrIsForm(const IfrOp* op);
// STRING or PASSWORD.
bool IfrIsTextQuestion(const IfrOp* op);
// A ONE_OF_OPTION that is a choice. One that holds a buffer is the default of an ordered list.
bool IfrIsOption(const IfrOp& op);

// Whether a FORM_SET names that class among its class GUIDs.
bool IfrFormsetHasClass(const IfrOp& formset, const Guid& class_guid);

// The prompt of a question or reset button. `ControlRecord::prompt` also covers subtitles, texts and renamed copies.
StringToken IfrGetPromptToken(const IfrOp* op);
StringToken IfrGetHelpToken(const IfrOp* op);
// The title of a form set, form or subtitle.
StringToken IfrGetTitleToken(const IfrOp* op);
// The second text of a text statement.
StringToken IfrGetTextTwoToken(const IfrOp* op);
// The message of an INCONSISTENT_IF or NO_SUBMIT_IF.
StringToken IfrGetErrorToken(const IfrOp* op);

// The bounds of a numeric question, not sign-extended; for a string or password, of its length in characters.
uint64_t IfrGetMinValue(const IfrOp* op);
uint64_t IfrGetMaxValue(const IfrOp* op);
uint64_t IfrGetStepValue(const IfrOp* op);
// Unsigned decimal for anything but a numeric question.
efi::IfrDisplay IfrGetDisplay(const IfrOp* op);
// Where a date or time question keeps its value; the real-time clock for any other opcode.
efi::IfrClockStorage IfrGetClockStorage(const IfrOp* op);
// The number of elements of an ordered list.
size_t IfrGetMaxContainers(const IfrOp* op);

// Undefined for an opcode without a value.
efi::IfrType IfrGetValueType(const IfrOp* op);
// The bytes that the question takes in its varstore. An ordered list gives 0: see IfrGetStorageWidth.
uint16_t IfrGetQuestionWidth(const IfrOp* op);
// The same, with an ordered list as its element count times the size of its options.
uint16_t IfrGetStorageWidth(const IfrOp* op);
// The place of the control's value in its variable.
inline uint16_t IfrGetVarOffset(const ControlRecord& control) { return control.var_offset; }

// The bytes of a value of that type; 0 for the types without a fixed size.
size_t IfrTypeSize(efi::IfrType type);
// The size and value of a ONE_OF_OPTION.
size_t IfrGetOptionSize(const IfrOp& option);
uint64_t IfrGetOptionValue(const IfrOp& option);

// The value that the first EQ_ID_VAL of the innermost SUPPRESS_IF around the opcode compares with.
std::optional<uint16_t> SuppressCompareValue(const IfrOp* op);

}  // namespace ovi
