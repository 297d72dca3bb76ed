#include "core/forms/callbacks.h"

#include <algorithm>

#include "base/secret.h"
#include "core/exit_commands.h"
#include "core/forms/call_context.h"
#include "core/forms/formset_list.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_tables.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"

namespace ovi {
namespace {

using efi::CallbackAction;
using efi::IfrOpcode;
using efi::IfrType;

std::optional<SecretBytes> saved_value;
std::optional<SecretBytes> saved_text;

// Any value may be a password.
SecretBytes Fitted(ByteSpan value, size_t width) {
  SecretBytes fitted(width);
  CopyZeroExtended(fitted, value);
  return fitted;
}

Result<SecretBytes> CachedValue(const ControlRecord& control) {
  if (IfrGetStorageWidth(control.opcode) == 0) return SecretBytes();
  Result<Bytes> value = GetControlValue(control);
  if (!value) return value.status();
  SecretBytes copy(value->begin(), value->end());
  Wipe(*value);
  return copy;
}

// What the callback receives as its type and value.
class Argument {
 public:
  Argument(IfrType type, ByteSpan value)
      : type_(type), area_(Fitted(value, std::max(value.size(), sizeof(efi::IfrTypeValue)))) {}

  IfrType type() const { return type_; }
  efi::IfrTypeValue* value() { return reinterpret_cast<efi::IfrTypeValue*>(area_.data()); }
  ByteSpan bytes() const { return area_; }

 private:
  IfrType type_;
  SecretBytes area_;
};

Status CallDriver(CallbackContext context, uint16_t question_id, CallbackAction action, Argument& argument,
                  efi::ActionRequest& request) {
  const Result<efi::Handle> driver = DriverOfPackageList(context.handle);
  if (!driver) return driver.status();
  auto* access = HandleProtocol<efi::HiiConfigAccessProtocol>(*driver);
  if (!access || !access->Callback) return Status::Unsupported;
  const DriverCall call(context);
  return access->Callback(access, action, question_id, argument.type(), argument.value(), &request);
}

struct Reply {
  Status status = Status::Success;
  efi::ActionRequest request = efi::ActionRequest::None;

  bool Discards() const {
    return request == efi::ActionRequest::FormDiscard || request == efi::ActionRequest::FormDiscardExit;
  }
  void CarryOutRequest() const {
    if (request != efi::ActionRequest::None) ProcessBrowserActionRequest(request);
  }
};

// The request of a callback that fails does not count.
Reply AskDriver(const ControlRecord& control, CallbackAction action, Argument& argument) {
  efi::ActionRequest request = efi::ActionRequest::None;
  const Status status = CallDriver({control.handle, control.variable}, control.question_id, action, argument, request);
  return {status, Succeeded(status) ? request : efi::ActionRequest::None};
}

Status InvokeConfigAccessCallback(const ControlRecord& control, CallbackAction action, Argument& argument) {
  const EngineStep step;
  const Reply reply = AskDriver(control, action, argument);
  reply.CarryOutRequest();
  return reply.status;
}

// A question's value on its way to the driver and back. A text travels as a string of the form set's package.
class ValueExchange {
 public:
  ValueExchange(const ControlRecord& control, ByteSpan value)
      : control_(control), width_(value.size()), text_id_(AddText(value)), argument_(MakeArgument(value)) {}
  ValueExchange(const ValueExchange&) = delete;
  ValueExchange& operator=(const ValueExchange&) = delete;

  // Anyone can export the HII database, so a password must not stay there.
  ~ValueExchange() {
    if (control_.type == ControlType::Password && text_id_ != kNoString) {
      HiiAddStringAllLanguages(control_.handle, text_id_, u"");
    }
  }

  bool ready() const { return !IfrIsTextQuestion(control_.opcode) || text_id_ != kNoString; }
  Reply Send(CallbackAction action) { return AskDriver(control_, action, argument_); }

  // The value as the driver left it; nothing when there is none.
  std::optional<SecretBytes> Returned() const {
    if (width_ == 0) return std::nullopt;
    if (text_id_ == kNoString) return Fitted(argument_.bytes(), width_);
    std::optional<std::u16string> text = HiiGetStringForLanguage(control_.handle, ByteReader(argument_.bytes()).U16());
    if (!text) return std::nullopt;
    SecretBytes value = Fitted(BytesOfElements(*text), width_);
    Wipe({reinterpret_cast<uint8_t*>(text->data()), text->size() * sizeof(char16_t)});
    return value;
  }

 private:
  StringToken AddText(ByteSpan value) const {
    if (!IfrIsTextQuestion(control_.opcode)) return kNoString;
    return HiiAddOrUpdateString(control_.handle, TextOf(value));
  }

  Argument MakeArgument(ByteSpan value) const {
    const IfrOp& op = *control_.opcode;
    if (op.Is(IfrOpcode::Action)) return {IfrType::Other, BytesOf(op.As<efi::IfrAction>().config)};
    if (op.Is(IfrOpcode::Ref)) return {IfrType::Ref, {}};
    return {IfrGetValueType(&op), IfrIsTextQuestion(&op) ? BytesOf(text_id_) : value};
  }

  const ControlRecord& control_;
  const size_t width_;
  const StringToken text_id_;
  Argument argument_;
};

// Whether the cache has yet to receive the value that is sent.
enum class Novelty { Cached, New };

// A stored password is scrambled already, and may hold zeros anywhere: only the part that made up the text can tell
// whether the driver changed it.
bool IsUnchanged(const ControlRecord& control, ByteSpan sent, ByteSpan returned) {
  return IfrIsTextQuestion(control.opcode) ? TextOf(sent).view() == TextOf(returned).view() : SameBytes(sent, returned);
}

Status Exchange(const ControlRecord& control, CallbackAction action, ByteSpan value, Novelty novelty) {
  if (!IfrIsQuestion(control.opcode)) return Status::Success;
  ValueExchange exchange(control, value);
  if (!exchange.ready()) return Status::OutOfResources;

  const Reply reply = exchange.Send(action);
  if (!IsAccepted(reply.status)) return reply.status;

  const std::optional<SecretBytes> returned = reply.Discards() ? std::nullopt : exchange.Returned();
  if (returned && (novelty == Novelty::New || !IsUnchanged(control, value, *returned))) {
    if (const Status stored = StoreEnteredValue(control, *returned); Failed(stored)) return stored;
  }
  // Only now, or a request to save would miss the very value that the driver has just accepted.
  reply.CarryOutRequest();
  if (action != CallbackAction::Changing || control.type == ControlType::Reference) return reply.status;
  exchange.Send(CallbackAction::Changed).CarryOutRequest();
  return Status::Success;
}

Status ExchangeCached(const ControlRecord& control, CallbackAction action) {
  const EngineStep step;
  const Result<SecretBytes> value = CachedValue(control);
  return value ? Exchange(control, action, *value, Novelty::Cached) : value.status();
}

// The caller has already written its edit into the cache. The driver expects to find the old value there.
Status OfferWrittenValue(const ControlRecord& control) {
  const EngineStep step;
  const std::optional<SecretBytes> old_value = std::exchange(saved_value, std::nullopt);
  const std::optional<SecretBytes> typed = std::exchange(saved_text, std::nullopt);
  const bool is_typed = typed && control.type == ControlType::Password;
  const bool has_old_value = old_value && old_value->size() == IfrGetStorageWidth(control.opcode);
  if (!is_typed && (!has_old_value || IsPasswordQuestion(control))) return OfferCurrentValue(control);

  const Result<SecretBytes> edited = is_typed ? Result(*typed) : CachedValue(control);
  if (!edited) return edited.status();
  if (has_old_value && !old_value->empty()) {
    if (const Status status = SetControlValue(control, *old_value); Failed(status)) return status;
  }
  return OfferControlValue(control, *edited);
}

}  // namespace

bool IsAccepted(Status callback_status) { return Succeeded(callback_status) || callback_status == Status::Unsupported; }

Status CallFormCallBack(const ControlRecord& control, FormAction action) {
  switch (action) {
    case FormAction::Change:
      return OfferWrittenValue(control);
    case FormAction::Retrieve:
      return ExchangeCached(control, CallbackAction::Retrieve);
    case FormAction::FormOpen: {
      Argument nothing(IfrType::Undefined, {});
      return InvokeConfigAccessCallback(control, CallbackAction::FormOpen, nothing);
    }
    case FormAction::FormClose:
      return ExchangeCached(control, CallbackAction::FormClose);
    case FormAction::DefaultStandard:
      return ExchangeCached(control, CallbackAction::DefaultStandard);
    case FormAction::DefaultManufacturing:
      return ExchangeCached(control, CallbackAction::DefaultManufacturing);
  }
  return Status::InvalidParameter;
}

Status OfferControlValue(const ControlRecord& control, ByteSpan value) {
  const EngineStep step;
  return Exchange(control, CallbackAction::Changing, Fitted(value, IfrGetStorageWidth(control.opcode)), Novelty::New);
}

Status OfferCurrentValue(const ControlRecord& control) { return ExchangeCached(control, CallbackAction::Changing); }

void CallFormCallBackForAll(FormAction action) {
  const AllowBrowserCallback allow;
  for (const PageRecord& page : Tables().pages) {
    if (!page.handle) continue;
    for (const ControlRecord* control : page.controls) {
      // Each driver answers for its own questions; one that fails does not stop the others being told.
      if (control->flags.Has(ControlFlag::Interactive)) (void)CallFormCallBack(*control, action);
    }
  }
}

Status CallFormCallBackAction(const ControlRecord& control) {
  Argument prompt(IfrType::Other, BytesOf(control.prompt));
  return InvokeConfigAccessCallback(control, CallbackAction::Changing, prompt);
}

Status CallConfigAccessChanged(efi::HiiHandle handle, uint16_t question_id, uint64_t value) {
  Argument number(IfrType::Uint64, BytesOf(value));
  efi::ActionRequest ignored = efi::ActionRequest::None;
  return CallDriver({handle}, question_id, CallbackAction::Changed, number, ignored);
}

void SaveControlValueForCallback(const ControlRecord* control) {
  saved_value.reset();
  if (!control || !control->flags.Has(ControlFlag::Interactive)) return;
  if (Result<SecretBytes> value = CachedValue(*control)) saved_value = std::move(*value);
}

void SaveStringValueForCallback(const ControlRecord* control, std::u16string_view text) {
  saved_text.reset();
  if (!control || !control->flags.Has(ControlFlag::Interactive)) return;
  saved_text = Fitted(BytesOfElements(text), IfrGetQuestionWidth(control->opcode));
}

}  // namespace ovi
