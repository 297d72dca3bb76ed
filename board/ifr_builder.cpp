#include "board/ifr_builder.h"

#include "platform/uefi/hii.h"

namespace ovi::board {
namespace {

using efi::IfrOpcode;
using efi::IfrType;

// The GUID under which forms compilers store a form set's class and subclass.
constexpr Guid kClassExtensionGuid = MakeGuid("0F0B1735-87A0-4193-B266-538C38AF48CE");

void AppendOpcode(ByteWriter& out, IfrOpcode opcode, ByteSpan fields = {}, bool scope = false) {
  const size_t length = sizeof(efi::IfrHeader) + fields.size();
  out.Write(efi::IfrHeader{opcode, static_cast<uint8_t>(length | (scope ? efi::IfrHeader::kScope : 0))}).Append(fields);
}

template <typename Layout>
ByteSpan FieldsOf(const Layout& layout) {
  return BytesOf(layout).subspan(sizeof(efi::IfrHeader));
}

efi::IfrQuestion Header(const QuestionSpec& question) {
  return {{{}, question.prompt, question.help},
          question.id,
          question.store,
          static_cast<uint16_t>(question.offset),
          question.flags};
}

Bytes ValueOfType(uint64_t value, IfrType type) {
  size_t size = sizeof(uint8_t);
  if (type <= IfrType::Uint64) size <<= static_cast<unsigned>(type);
  if (type == IfrType::String) size = sizeof(StringToken);
  if (type == IfrType::Time) size = sizeof(efi::HiiTime);
  if (type == IfrType::Date) size = sizeof(efi::HiiDate);
  return ToVector(BytesOf(value).first(size));
}

Bytes Terminated(std::string_view name) { return ByteWriter().TerminatedAscii(name).Finish(); }

}  // namespace

Expr::Expr(IfrOpcode opcode, ByteSpan fields) {
  ByteWriter out;
  AppendOpcode(out, opcode, fields);
  bytes_ = out.Finish();
}

Expr::Expr(std::initializer_list<Expr> parts) {
  ByteWriter out;
  for (const Expr& part : parts) out.Append(part.bytes_);
  bytes_ = out.Finish();
}

Expr Expr::Number(uint64_t value) { return Expr(IfrOpcode::Uint64, BytesOf(value)); }
Expr Expr::Boolean(bool value) { return Expr(value ? IfrOpcode::True : IfrOpcode::False); }
Expr Expr::String(StringToken text) { return Expr(IfrOpcode::StringRef1, BytesOf(text)); }
Expr Expr::Question(uint16_t id) { return Expr(IfrOpcode::QuestionRef1, BytesOf(id)); }
Expr Expr::WithByte(IfrOpcode opcode, uint8_t operand) { return Expr(opcode, BytesOf(operand)); }

Expr Expr::Equals(uint16_t question, uint16_t value) {
  return Expr(IfrOpcode::EqIdVal, FieldsOf(efi::IfrEqId{{}, question, value}));
}

Expr Expr::EqualsQuestion(uint16_t question, uint16_t other) {
  return Expr(IfrOpcode::EqIdId, FieldsOf(efi::IfrEqId{{}, question, other}));
}

Expr Expr::InList(uint16_t question, std::initializer_list<uint16_t> values) {
  ByteWriter fields;
  fields.U16(question).U16(static_cast<uint16_t>(values.size()));
  for (const uint16_t value : values) fields.U16(value);
  return Expr(IfrOpcode::EqIdValList, fields.bytes());
}

Expr Expr::Get(uint16_t store, uint16_t offset, IfrType type) {
  return Expr(IfrOpcode::Get, FieldsOf(efi::IfrGetSet{{}, store, offset, type}));
}

Expr Expr::Set(uint16_t store, uint16_t offset, IfrType type) {
  return Expr(IfrOpcode::Set, FieldsOf(efi::IfrGetSet{{}, store, offset, type}));
}

Expr Expr::Map(std::initializer_list<Expr> pairs) {
  ByteWriter out;
  AppendOpcode(out, IfrOpcode::Map, {}, /*scope=*/true);
  for (const Expr& part : pairs) out.Append(part.Encode());
  AppendOpcode(out, IfrOpcode::End);
  Expr map(IfrOpcode::Map);
  map.bytes_ = out.Finish();
  return map;
}

Bytes Expr::Encode() const {
  constexpr size_t kLengthByte = offsetof(efi::IfrHeader, length_and_scope);
  if (bytes_[kLengthByte] == bytes_.size()) return bytes_;
  ByteWriter out;
  out.Append(bytes_);
  out.Patch(kLengthByte, static_cast<uint8_t>(bytes_[kLengthByte] | efi::IfrHeader::kScope));
  AppendOpcode(out, IfrOpcode::End);
  return out.Finish();
}

IfrBuilder::IfrBuilder(const FormsetSpec& formset) {
  constexpr uint8_t kClassGuidCount = 1;
  const efi::IfrFormSet opcode{{}, formset.guid, formset.title, formset.help, kClassGuidCount, formset.class_guid};
  out_.Write(efi::HiiPackageHeader{});
  AppendOpcode(out_, IfrOpcode::FormSet, FieldsOf(opcode), /*scope=*/true);
}

Bytes IfrBuilder::Finish() {
  AppendOpcode(out_, IfrOpcode::End);
  out_.Patch(0, efi::HiiPackageHeader::Make(efi::HiiPackageType::Forms, out_.size()));
  return out_.Finish();
}

void IfrBuilder::Opcode(IfrOpcode opcode, ByteSpan fields, const Body& body) {
  AppendOpcode(out_, opcode, fields, static_cast<bool>(body));
  if (!body) return;
  body();
  AppendOpcode(out_, IfrOpcode::End);
}

template <typename Layout>
void IfrBuilder::Emit(IfrOpcode opcode, const Layout& layout, const Body& body, ByteSpan tail) {
  Opcode(opcode, ByteWriter().Append(FieldsOf(layout)).Append(tail).bytes(), body);
}

void IfrBuilder::Scoped(IfrOpcode opcode, ByteSpan fields, const Expr& expression, const Body& body) {
  Opcode(opcode, fields, [&] {
    out_.Append(expression.Encode());
    if (body) body();
  });
}

void IfrBuilder::Class(uint16_t class_id, uint16_t subclass_id) {
  Emit(IfrOpcode::Guid, efi::IfrGuid{{}, kClassExtensionGuid, efi::IfrGuid::kClass, class_id});
  Emit(IfrOpcode::Guid, efi::IfrGuid{{}, kClassExtensionGuid, efi::IfrGuid::kSubclass, subclass_id});
}

void IfrBuilder::Varstore(uint16_t id, const Guid& guid, std::string_view name, size_t size) {
  Emit(IfrOpcode::Varstore, efi::IfrVarstore{{}, guid, id, static_cast<uint16_t>(size)}, {}, Terminated(name));
}

void IfrBuilder::EfiVarstore(uint16_t id, const Guid& guid, std::string_view name, size_t size, uint32_t attributes) {
  const efi::IfrVarstoreEfi opcode{{}, id, guid, attributes, static_cast<uint16_t>(size)};
  Emit(IfrOpcode::VarstoreEfi, opcode, {}, Terminated(name));
}

void IfrBuilder::NameValueStore(uint16_t id, const Guid& guid) {
  Emit(IfrOpcode::VarstoreNameValue, efi::IfrVarstoreNameValue{{}, id, guid});
}

void IfrBuilder::DefaultStore(uint16_t default_id, StringToken name) {
  Emit(IfrOpcode::DefaultStore, efi::IfrDefaultStore{{}, name, default_id});
}

void IfrBuilder::Form(uint16_t id, StringToken title, const Body& body) {
  Emit(IfrOpcode::Form, efi::IfrForm{{}, id, title}, body);
}

void IfrBuilder::FormMap(uint16_t id, std::initializer_list<efi::IfrFormMapMethod> methods, const Body& body) {
  Emit(IfrOpcode::FormMap, efi::IfrFormMap{{}, id}, body, BytesOfElements(std::span(methods)));
}

void IfrBuilder::Subtitle(StringToken prompt, const Body& body) {
  Emit(IfrOpcode::Subtitle, efi::IfrSubtitle{{{}, prompt, {}}, 0}, body);
}

void IfrBuilder::Text(StringToken prompt, StringToken help, StringToken text_two, const Body& body) {
  Emit(IfrOpcode::Text, efi::IfrText{{{}, prompt, help}, text_two}, body);
}

void IfrBuilder::ResetButton(StringToken prompt, StringToken help, uint16_t default_id) {
  Emit(IfrOpcode::ResetButton, efi::IfrResetButton{{{}, prompt, help}, default_id});
}

void IfrBuilder::Ref(const QuestionSpec& question, const RefSpec& target, const Body& body) {
  const efi::IfrRef opcode{Header(question), target.form.value_or(0), target.question, target.formset,
                           target.device_path.value_or(0)};
  size_t length = offsetof(efi::IfrRef, form_id);
  if (target.form) length = offsetof(efi::IfrRef, question_id);
  if (target.question != 0) length = offsetof(efi::IfrRef, formset_guid);
  if (target.formset != Guid{}) length = offsetof(efi::IfrRef, device_path);
  if (target.device_path) length = sizeof(opcode);
  Opcode(IfrOpcode::Ref, FieldsOf(opcode).first(length - sizeof(efi::IfrHeader)), body);
}

void IfrBuilder::Action(const QuestionSpec& question, StringToken config, const Body& body) {
  Emit(IfrOpcode::Action, efi::IfrAction{Header(question), config}, body);
}

void IfrBuilder::Checkbox(const QuestionSpec& question, uint8_t flags, const Body& body) {
  value_type_ = IfrType::Boolean;
  Emit(IfrOpcode::Checkbox, efi::IfrCheckbox{Header(question), flags}, body);
}

void IfrBuilder::Number(IfrOpcode opcode, const QuestionSpec& question, const NumberSpec& number, const Body& body) {
  value_type_ = number.size;
  ByteWriter bounds;
  for (const uint64_t bound : {number.min, number.max, number.step}) bounds.Append(ValueOfType(bound, number.size));
  const auto flags = static_cast<uint8_t>(static_cast<uint8_t>(number.size) | static_cast<uint8_t>(number.display));
  Emit(opcode, efi::IfrNumeric{Header(question), flags}, body, bounds.bytes());
}

void IfrBuilder::Numeric(const QuestionSpec& question, const NumberSpec& number, const Body& body) {
  Number(IfrOpcode::Numeric, question, number, body);
}

void IfrBuilder::OneOf(const QuestionSpec& question, IfrType size, const Body& options) {
  Number(IfrOpcode::OneOf, question, {.step = 0, .size = size}, options);
}

void IfrBuilder::OrderedList(const QuestionSpec& question, uint8_t count, IfrType size, const Body& options) {
  value_type_ = size;
  Emit(IfrOpcode::OrderedList, efi::IfrOrderedList{Header(question), count, 0}, options);
}

void IfrBuilder::String(const QuestionSpec& question, uint8_t min_size, uint8_t max_size, const Body& body) {
  value_type_ = IfrType::String;
  Emit(IfrOpcode::String, efi::IfrString{Header(question), min_size, max_size, 0}, body);
}

void IfrBuilder::Password(const QuestionSpec& question, uint16_t min_size, uint16_t max_size, const Body& body) {
  Emit(IfrOpcode::Password, efi::IfrPassword{Header(question), min_size, max_size}, body);
}

void IfrBuilder::Date(const QuestionSpec& question, efi::IfrClockStorage storage, const Body& body) {
  value_type_ = IfrType::Date;
  Emit(IfrOpcode::Date, efi::IfrDateTime{Header(question), static_cast<uint8_t>(storage)}, body);
}

void IfrBuilder::Time(const QuestionSpec& question, efi::IfrClockStorage storage, const Body& body) {
  value_type_ = IfrType::Time;
  Emit(IfrOpcode::Time, efi::IfrDateTime{Header(question), static_cast<uint8_t>(storage)}, body);
}

void IfrBuilder::Option(StringToken text, uint64_t value, uint8_t flags) {
  Emit(IfrOpcode::OneOfOption, efi::IfrOneOfOption{{}, text, flags, value_type_}, {}, ValueOfType(value, value_type_));
}

void IfrBuilder::Default(uint64_t value, uint16_t default_id) {
  Default(value_type_, ValueOfType(value, value_type_), default_id);
}

void IfrBuilder::Default(IfrType type, ByteSpan value, uint16_t default_id) {
  Emit(IfrOpcode::Default, efi::IfrDefault{{}, default_id, type}, {}, value);
}

void IfrBuilder::ComputedDefault(const Expr& value, uint16_t default_id) {
  Emit(IfrOpcode::Default, efi::IfrDefault{{}, default_id, IfrType::Other},
       [&] { Scoped(IfrOpcode::Value, {}, value); });
}

void IfrBuilder::Refresh(uint8_t seconds) { Opcode(IfrOpcode::Refresh, BytesOf(seconds)); }
void IfrBuilder::RefreshId(const Guid& event_group) { Opcode(IfrOpcode::RefreshId, BytesOf(event_group)); }

void IfrBuilder::InconsistentIf(StringToken message, const Expr& condition) {
  Scoped(IfrOpcode::InconsistentIf, BytesOf(message), condition);
}

void IfrBuilder::NoSubmitIf(StringToken message, const Expr& condition) {
  Scoped(IfrOpcode::NoSubmitIf, BytesOf(message), condition);
}

void IfrBuilder::Read(const Expr& value) {
  Opcode(IfrOpcode::Read);
  out_.Append(value.Encode());
}

void IfrBuilder::Write(const Expr& effect) {
  Opcode(IfrOpcode::Write);
  out_.Append(effect.Encode());
}

void IfrBuilder::SuppressIf(const Expr& condition, const Body& body) {
  Scoped(IfrOpcode::SuppressIf, {}, condition, body);
}
void IfrBuilder::GrayOutIf(const Expr& condition, const Body& body) {
  Scoped(IfrOpcode::GrayOutIf, {}, condition, body);
}
void IfrBuilder::DisableIf(const Expr& condition, const Body& body) {
  Scoped(IfrOpcode::DisableIf, {}, condition, body);
}
void IfrBuilder::Rule(uint8_t id, const Expr& value) { Scoped(IfrOpcode::Rule, BytesOf(id), value); }

}  // namespace ovi::board
