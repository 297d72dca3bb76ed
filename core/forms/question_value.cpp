#include "core/forms/question_value.h"

#include "core/forms/call_context.h"
#include "core/forms/callbacks.h"
#include "core/forms/config_routing.h"
#include "core/forms/control_expressions.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_tables.h"
#include "core/password_text.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

// The one default class whose computed values are kept for "load defaults".
constexpr uint16_t kRememberedDefaultId = 1;

// The question's bytes as its store holds them now; nothing when the store cannot give them.
std::optional<Bytes> ReadStoredValue(const ControlRecord& control, size_t width) {
  const VariableRecord* variable = Tables().Variable(control.variable);
  if (!variable || width == 0) return std::nullopt;
  // There is nothing but the cache behind a question without storage, so only its driver can bring news.
  if (variable->flags.Has(VariableFlag::Private)) return GetControlValue(control).value_or({});

  if (IsEfiVariableIndex(control.variable, *variable)) {
    const Bytes stored = VarGetNvram(control.variable);
    if (stored.size() < control.var_offset + width) return std::nullopt;
    return ToVector(Slice(stored, control.var_offset, width));
  }
  if (variable->size < control.var_offset + width) return std::nullopt;
  Result<Bytes> stored = VarGetViaConfigRouting(*variable, control.var_offset, width);
  return stored ? std::optional(std::move(*stored)) : std::nullopt;
}

std::optional<Bytes> EvaluateDefaultExpression(const ControlRecord& control) {
  const IfrOp* value = nullptr;
  for (const IfrOp& op : control.opcode->scope()) {
    if (!value && op.Is(efi::IfrOpcode::Default)) value = op.Find(efi::IfrOpcode::Value);
  }
  if (!value) return std::nullopt;
  return EvaluateForControl(control, *value)
      .ToStorage(IfrGetValueType(control.opcode), IfrGetStorageWidth(control.opcode));
}

}  // namespace

Result<Bytes> GetControlValue(const ControlRecord& control) {
  Bytes value(IfrGetStorageWidth(control.opcode));
  if (const Status status = VarGetValue(control.variable, control.var_offset, value); Failed(status)) return status;
  return value;
}

Result<uint64_t> GetControlNumber(const ControlRecord& control) {
  const Result<Bytes> value = GetControlValue(control);
  if (!value) return value.status();
  return LoadUnsigned(*value);
}

Status SetControlValue(const ControlRecord& control, ByteSpan value) {
  SecretBytes fitted(IfrGetStorageWidth(control.opcode));
  CopyZeroExtended(fitted, value);
  return VarSetValue(control.variable, control.var_offset, fitted);
}

Status StoreEnteredValue(const ControlRecord& control, ByteSpan value) {
  const bool scrambled = control.type == ControlType::Password && IsPasswordQuestion(control);
  const Status status =
      scrambled ? SetControlValue(control, DupStringWithHook(TextOf(value), IfrGetStorageWidth(control.opcode)))
                : SetControlValue(control, value);
  if (Succeeded(status)) RunWriteExpressions(control);
  return status;
}

Status EditControlValue(const ControlRecord& control, ByteSpan value) {
  const EngineStep step;
  if (control.flags.Has(ControlFlag::Interactive)) return OfferControlValue(control, value);
  return StoreEnteredValue(control, value);
}

Status EditControlNumber(const ControlRecord& control, uint64_t value) {
  return EditControlValue(control, BytesOf(value));
}

Status ReloadControlValue(const ControlRecord& control) {
  const EngineStep step;
  const bool is_list = control.type == ControlType::OrderedList;
  const std::optional<Bytes> stored =
      ReadStoredValue(control, is_list ? IfrGetStorageWidth(control.opcode) : ControlValueWidth(control));
  if (!stored) return Status::Success;
  if (control.type == ControlType::Date || control.type == ControlType::Time) {
    return IfrGetClockStorage(control.opcode) == efi::IfrClockStorage::Varstore ? Status::Unsupported : Status::Success;
  }

  Bytes cached(stored->size());
  if (const Status status = CurrentValues().ReadField(control.variable, control.var_offset, cached); Failed(status)) {
    return status;
  }
  if (cached != *stored) return CurrentValues().WriteField(control.variable, control.var_offset, *stored);
  return control.flags.Has(ControlFlag::Interactive) ? CallFormCallBack(control, FormAction::Retrieve)
                                                     : Status::Success;
}

uint16_t ControlValueWidth(const ControlRecord& control) {
  switch (control.type) {
    case ControlType::Text:
      return sizeof(StringToken);
    case ControlType::OrderedList:
      return static_cast<uint16_t>(IfrGetMaxContainers(control.opcode));
    case ControlType::MarkedCheckBox:
      return 0;
    default:
      return IfrGetQuestionWidth(control.opcode);
  }
}

bool IsPasswordQuestion(const ControlRecord& control) {
  return control.variable == VariableIndex::Passwords || control.variable == VariableIndex::DriveSecurity;
}

Status ApplyDefaultId(const ControlRecord& control, uint16_t default_id) {
  const PageRecord* page = PageGetRecord(control.page);
  if (!page || !page->handle) return Status::InvalidParameter;

  const EngineStep step;
  Status status = Status::Success;
  for (const ControlRecord* question : page->controls) {
    if (IfrGetStorageWidth(question->opcode) == 0) continue;
    for (const ExtraDefault& extra : ExtraDefaultsOf(*question)) {
      if (extra.id == static_cast<uint8_t>(default_id)) status = SetControlValue(*question, extra.value);
    }
    if (!question->flags.Has(ControlFlag::NoUsableDefault)) continue;
    const std::optional<Bytes> computed = EvaluateDefaultExpression(*question);
    if (!computed) continue;
    status = SetControlValue(*question, *computed);
    if (default_id == kRememberedDefaultId) {
      status = StandardDefaults().WriteField(question->variable, question->var_offset, *computed);
    }
  }
  return status;
}

}  // namespace ovi
