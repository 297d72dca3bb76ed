// Writes forms packages from C++ that reads like the forms themselves:
//
//   IfrBuilder ifr({.guid = kGuid, .title = title});
//   ifr.Varstore(kStore, kGuid, "Fans", sizeof(Fans));
//   ifr.Form(1, title, [&] {
//     ifr.Checkbox({.prompt = manual, .id = kManual, .store = kStore, .offset = offsetof(Fans, manual)});
//     ifr.SuppressIf(Expr::Equals(kManual, 0), [&] {
//       ifr.Numeric({.prompt = duty, .id = kDuty, .store = kStore, .offset = offsetof(Fans, duty)}, {.max = 100},
//                   [&] { ifr.Default(60); });
//     });
//   });
//   Bytes package = ifr.Finish();
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "platform/string_token.h"
#include "platform/uefi/ifr.h"

namespace ovi::board {

// An expression, in the postfix order in which it is stored.
class Expr {
 public:
  // One opcode that takes its operands from the stack, with the bytes that follow its header.
  Expr(efi::IfrOpcode opcode, ByteSpan fields = {});
  // Several expressions, one after the other: Expr{Expr::Number(1), Expr::Number(2), IfrOpcode::Add}.
  Expr(std::initializer_list<Expr> parts);

  static Expr Number(uint64_t value);
  static Expr Boolean(bool value);
  static Expr String(StringToken text);
  static Expr Question(uint16_t id);
  static Expr Equals(uint16_t question, uint16_t value);
  static Expr EqualsQuestion(uint16_t question, uint16_t other);
  static Expr InList(uint16_t question, std::initializer_list<uint16_t> values);
  // For the opcodes with a format or a rule id.
  static Expr WithByte(efi::IfrOpcode opcode, uint8_t operand);
  static Expr Get(uint16_t store, uint16_t offset, efi::IfrType type);
  static Expr Set(uint16_t store, uint16_t offset, efi::IfrType type);
  // Takes the value on the stack; `pairs` are what to match and what to give, in turn.
  static Expr Map(std::initializer_list<Expr> pairs);

  Expr operator!() const { return {*this, efi::IfrOpcode::Not}; }
  Expr operator&&(const Expr& other) const { return {*this, other, efi::IfrOpcode::And}; }
  Expr operator||(const Expr& other) const { return {*this, other, efi::IfrOpcode::Or}; }

  // As forms compilers store it: when there are several opcodes, the first opens a scope around the others.
  Bytes Encode() const;

 private:
  Bytes bytes_;
};

struct FormsetSpec {
  Guid guid{};
  StringToken title = 0;
  StringToken help = 0;
  Guid class_guid = efi::kPlatformSetupFormsetGuid;
};

struct QuestionSpec {
  StringToken prompt = 0;
  StringToken help = 0;
  uint16_t id = 0;
  uint16_t store = 0;  // 0: no storage.
  size_t offset = 0;   // In a name/value store, the string id of the name.
  uint8_t flags = 0;   // Those of efi::IfrQuestion.
};

struct NumberSpec {
  uint64_t min = 0;
  uint64_t max = UINT64_MAX;
  uint64_t step = 1;
  efi::IfrType size = efi::IfrType::Uint8;
  efi::IfrDisplay display = efi::IfrDisplay::UnsignedDecimal;
};

// The opcode is as short as the fields given allow.
struct RefSpec {
  std::optional<uint16_t> form;  // None: the target is the reference's value.
  uint16_t question = 0;
  Guid formset{};
  std::optional<StringToken> device_path;
};

class IfrBuilder {
 public:
  // Writes what a scope holds. An opcode without a body opens no scope.
  using Body = std::function<void()>;

  explicit IfrBuilder(const FormsetSpec& formset);
  // The forms package, header included.
  Bytes Finish();

  void Class(uint16_t class_id, uint16_t subclass_id);
  void Varstore(uint16_t id, const Guid& guid, std::string_view name, size_t size);
  void EfiVarstore(uint16_t id, const Guid& guid, std::string_view name, size_t size, uint32_t attributes);
  void NameValueStore(uint16_t id, const Guid& guid);
  void DefaultStore(uint16_t default_id, StringToken name);

  void Form(uint16_t id, StringToken title, const Body& body);
  void FormMap(uint16_t id, std::initializer_list<efi::IfrFormMapMethod> methods, const Body& body);
  void Subtitle(StringToken prompt, const Body& body = {});
  void Text(StringToken prompt, StringToken help = 0, StringToken text_two = 0, const Body& body = {});
  void ResetButton(StringToken prompt, StringToken help, uint16_t default_id);

  void Ref(const QuestionSpec& question, const RefSpec& target, const Body& body = {});
  void Action(const QuestionSpec& question, StringToken config = 0, const Body& body = {});
  // `flags` are those of efi::IfrCheckbox.
  void Checkbox(const QuestionSpec& question, uint8_t flags = 0, const Body& body = {});
  void Numeric(const QuestionSpec& question, const NumberSpec& number, const Body& body = {});
  void OneOf(const QuestionSpec& question, efi::IfrType size, const Body& options);
  void OrderedList(const QuestionSpec& question, uint8_t count, efi::IfrType size, const Body& options);
  void String(const QuestionSpec& question, uint8_t min_size, uint8_t max_size, const Body& body = {});
  void Password(const QuestionSpec& question, uint16_t min_size, uint16_t max_size, const Body& body = {});
  void Date(const QuestionSpec& question, efi::IfrClockStorage storage, const Body& body = {});
  void Time(const QuestionSpec& question, efi::IfrClockStorage storage, const Body& body = {});

  // Inside a question, whose type these values take: a string's default is a string id. `flags` are those of
  // efi::IfrOneOfOption.
  void Option(StringToken text, uint64_t value, uint8_t flags = 0);
  void Default(uint64_t value, uint16_t default_id = 0);
  void Default(efi::IfrType type, ByteSpan value, uint16_t default_id = 0);
  void ComputedDefault(const Expr& value, uint16_t default_id = 0);
  void Refresh(uint8_t seconds);
  void RefreshId(const Guid& event_group);
  void InconsistentIf(StringToken message, const Expr& condition);
  void NoSubmitIf(StringToken message, const Expr& condition);
  void Read(const Expr& value);
  void Write(const Expr& effect);

  void SuppressIf(const Expr& condition, const Body& body);
  void GrayOutIf(const Expr& condition, const Body& body);
  void DisableIf(const Expr& condition, const Body& body);
  void Rule(uint8_t id, const Expr& value);

  // Any other opcode, from the bytes that follow its header.
  void Opcode(efi::IfrOpcode opcode, ByteSpan fields = {}, const Body& body = {});

 private:
  // `layout` starts with an opcode header, which is filled in.
  template <typename Layout>
  void Emit(efi::IfrOpcode opcode, const Layout& layout, const Body& body = {}, ByteSpan tail = {});
  void Number(efi::IfrOpcode opcode, const QuestionSpec& question, const NumberSpec& number, const Body& body);
  void Scoped(efi::IfrOpcode opcode, ByteSpan fields, const Expr& expression, const Body& body = {});

  ByteWriter out_;
  efi::IfrType value_type_ = efi::IfrType::Uint8;  // Of the question that was begun last.
};

}  // namespace ovi::board
