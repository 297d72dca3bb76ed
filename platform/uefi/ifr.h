// The Internal Forms Representation: the byte code in which drivers publish their setup forms.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/guid.h"

namespace ovi::efi {

// A field of an opcode. Opcodes are packed back to back, so no field has any alignment.
template <typename T>
class Unaligned {
 public:
  Unaligned() = default;
  constexpr Unaligned(const T& value) : bytes_(std::bit_cast<Storage>(value)) {}
  constexpr operator T() const { return std::bit_cast<T>(bytes_); }

 private:
  using Storage = std::array<uint8_t, sizeof(T)>;
  Storage bytes_;
};

enum class IfrOpcode : uint8_t {
  Form = 0x01,
  Subtitle = 0x02,
  Text = 0x03,
  Image = 0x04,
  OneOf = 0x05,
  Checkbox = 0x06,
  Numeric = 0x07,
  Password = 0x08,
  OneOfOption = 0x09,
  SuppressIf = 0x0A,
  Locked = 0x0B,
  Action = 0x0C,
  ResetButton = 0x0D,
  FormSet = 0x0E,
  Ref = 0x0F,
  NoSubmitIf = 0x10,
  InconsistentIf = 0x11,
  EqIdVal = 0x12,
  EqIdId = 0x13,
  EqIdValList = 0x14,
  And = 0x15,
  Or = 0x16,
  Not = 0x17,
  Rule = 0x18,
  GrayOutIf = 0x19,
  Date = 0x1A,
  Time = 0x1B,
  String = 0x1C,
  Refresh = 0x1D,
  DisableIf = 0x1E,
  Animation = 0x1F,
  ToLower = 0x20,
  ToUpper = 0x21,
  Map = 0x22,
  OrderedList = 0x23,
  Varstore = 0x24,
  VarstoreNameValue = 0x25,
  VarstoreEfi = 0x26,
  VarstoreDevice = 0x27,
  Version = 0x28,
  End = 0x29,
  Match = 0x2A,
  Get = 0x2B,
  Set = 0x2C,
  Read = 0x2D,
  Write = 0x2E,
  Equal = 0x2F,
  NotEqual = 0x30,
  GreaterThan = 0x31,
  GreaterEqual = 0x32,
  LessThan = 0x33,
  LessEqual = 0x34,
  BitwiseAnd = 0x35,
  BitwiseOr = 0x36,
  BitwiseNot = 0x37,
  ShiftLeft = 0x38,
  ShiftRight = 0x39,
  Add = 0x3A,
  Subtract = 0x3B,
  Multiply = 0x3C,
  Divide = 0x3D,
  Modulo = 0x3E,
  RuleRef = 0x3F,
  QuestionRef1 = 0x40,
  QuestionRef2 = 0x41,
  Uint8 = 0x42,
  Uint16 = 0x43,
  Uint32 = 0x44,
  Uint64 = 0x45,
  True = 0x46,
  False = 0x47,
  ToUint = 0x48,
  ToString = 0x49,
  ToBoolean = 0x4A,
  Mid = 0x4B,
  Find = 0x4C,
  Token = 0x4D,
  StringRef1 = 0x4E,
  StringRef2 = 0x4F,
  Conditional = 0x50,
  QuestionRef3 = 0x51,
  Zero = 0x52,
  One = 0x53,
  Ones = 0x54,
  Undefined = 0x55,
  Length = 0x56,
  Dup = 0x57,
  This = 0x58,
  Span = 0x59,
  Value = 0x5A,
  Default = 0x5B,
  DefaultStore = 0x5C,
  FormMap = 0x5D,
  Catenate = 0x5E,
  Guid = 0x5F,
  Security = 0x60,
  ModalTag = 0x61,
  RefreshId = 0x62,
  WarningIf = 0x63,
  Match2 = 0x64,
};

// The four number types are also the size codes of numeric and one-of questions.
enum class IfrType : uint8_t {
  Uint8 = 0,
  Uint16 = 1,
  Uint32 = 2,
  Uint64 = 3,
  Boolean = 4,
  Time = 5,
  Date = 6,
  String = 7,
  Other = 8,
  Undefined = 9,
  Action = 10,
  Buffer = 11,
  Ref = 12,
};

enum class IfrDisplay : uint8_t { SignedDecimal = 0x00, UnsignedDecimal = 0x10, Hexadecimal = 0x20 };

// Where a date or time question keeps its value.
enum class IfrClockStorage : uint8_t { Varstore = 0x00, RealTimeClock = 0x10, WakeupTimer = 0x20 };

inline constexpr Guid kPlatformSetupFormsetGuid = MakeGuid("93039971-8545-4B04-B45E-32EB8326040E");
inline constexpr Guid kDriverHealthFormsetGuid = MakeGuid("F22FC20C-8CF4-45EB-8E06-AD4E50B95DD3");
inline constexpr Guid kUserCredentialFormsetGuid = MakeGuid("337F4407-5AEE-4B83-B2A7-4EADCA3088CD");
inline constexpr Guid kStandardFormGuid = MakeGuid("3BD2F4EC-E524-46E4-A9D8-510117425562");

// The version of the standard that the VERSION opcode reports: 2.3.1.
inline constexpr uint16_t kIfrVersion = 0x0231;

struct HiiDate {
  Unaligned<uint16_t> year;
  uint8_t month;
  uint8_t day;
};
static_assert(sizeof(HiiDate) == 4);

struct HiiTime {
  uint8_t hour;
  uint8_t minute;
  uint8_t second;
};
static_assert(sizeof(HiiTime) == 3);

struct HiiRef {
  Unaligned<uint16_t> question_id;
  Unaligned<uint16_t> form_id;
  Unaligned<Guid> formset_guid;
  Unaligned<uint16_t> device_path;
};
static_assert(sizeof(HiiRef) == 22);

// The value that a ConfigAccess callback receives. A buffer starts here too, and may be longer.
union IfrTypeValue {
  HiiRef ref;
  uint8_t u8;
  Unaligned<uint16_t> u16;  // Also a string id.
  Unaligned<uint32_t> u32;
  Unaligned<uint64_t> u64;
  HiiTime time;
  HiiDate date;
};
static_assert(sizeof(IfrTypeValue) == 22 && alignof(IfrTypeValue) == 1);

struct IfrHeader {
  static constexpr uint8_t kLengthMask = 0x7F;
  static constexpr uint8_t kScope = 0x80;

  IfrOpcode opcode;
  uint8_t length_and_scope;
};
static_assert(sizeof(IfrHeader) == 2);

// The opcodes below are declared up to their last fixed field. What may follow is named in a comment.

struct IfrFormSet {
  static constexpr uint8_t kClassGuidCountMask = 0x03;

  IfrHeader header;
  Unaligned<Guid> guid;
  Unaligned<uint16_t> title;
  Unaligned<uint16_t> help;
  uint8_t flags;
  Unaligned<Guid> first_class_guid;  // Optional, and up to two more.
};
static_assert(sizeof(IfrFormSet) == 39 && offsetof(IfrFormSet, first_class_guid) == 23);

struct IfrForm {
  IfrHeader header;
  Unaligned<uint16_t> form_id;
  Unaligned<uint16_t> title;
};
static_assert(sizeof(IfrForm) == 6);

struct IfrFormMapMethod {
  Unaligned<uint16_t> title;
  Unaligned<Guid> identifier;
};
static_assert(sizeof(IfrFormMapMethod) == 18);

struct IfrFormMap {
  IfrHeader header;
  Unaligned<uint16_t> form_id;
  // One or more IfrFormMapMethod.
};
static_assert(sizeof(IfrFormMap) == 4);

// A GUID opcode in the widespread layout that gives a form set its class and subclass.
struct IfrGuid {
  static constexpr uint8_t kClass = 3;
  static constexpr uint8_t kSubclass = 4;

  IfrHeader header;
  Unaligned<Guid> guid;
  uint8_t extended_opcode;  // Optional from here on.
  Unaligned<uint16_t> value;
};
static_assert(sizeof(IfrGuid) == 21);

struct IfrVarstore {
  IfrHeader header;
  Unaligned<Guid> guid;
  Unaligned<uint16_t> varstore_id;
  Unaligned<uint16_t> size;
  // The terminated ASCII name.
};
static_assert(sizeof(IfrVarstore) == 22);

struct IfrVarstoreNameValue {
  IfrHeader header;
  Unaligned<uint16_t> varstore_id;
  Unaligned<Guid> guid;
};
static_assert(sizeof(IfrVarstoreNameValue) == 20);

struct IfrVarstoreEfi {
  IfrHeader header;
  Unaligned<uint16_t> varstore_id;
  Unaligned<Guid> guid;
  Unaligned<uint32_t> attributes;
  Unaligned<uint16_t> size;  // Absent before UEFI 2.3.1, like the terminated ASCII name that follows.
};
static_assert(sizeof(IfrVarstoreEfi) == 26);

struct IfrDefaultStore {
  IfrHeader header;
  Unaligned<uint16_t> name;
  Unaligned<uint16_t> default_id;
};
static_assert(sizeof(IfrDefaultStore) == 6);

// The start of every statement and question.
struct IfrStatement {
  IfrHeader header;
  Unaligned<uint16_t> prompt;
  Unaligned<uint16_t> help;
};
static_assert(sizeof(IfrStatement) == 6);

struct IfrSubtitle {
  IfrStatement statement;
  uint8_t flags;
};
static_assert(sizeof(IfrSubtitle) == 7);

struct IfrText {
  IfrStatement statement;
  Unaligned<uint16_t> text_two;
};
static_assert(sizeof(IfrText) == 8);

struct IfrResetButton {
  IfrStatement statement;
  Unaligned<uint16_t> default_id;
};
static_assert(sizeof(IfrResetButton) == 8);

// The start of every question.
struct IfrQuestion {
  static constexpr uint8_t kReadOnly = 0x01;
  static constexpr uint8_t kCallback = 0x04;
  static constexpr uint8_t kResetRequired = 0x10;

  IfrStatement statement;
  Unaligned<uint16_t> question_id;
  Unaligned<uint16_t> varstore_id;    // 0: the question has no storage.
  Unaligned<uint16_t> varstore_info;  // A byte offset, or in a name/value store the string id of the name.
  uint8_t flags;
};
static_assert(sizeof(IfrQuestion) == 13);

// NUMERIC and ONE_OF.
struct IfrNumeric {
  static constexpr uint8_t kSizeMask = 0x03;     // An IfrType.
  static constexpr uint8_t kDisplayMask = 0x30;  // An IfrDisplay.

  IfrQuestion question;
  uint8_t flags;
  // Minimum, maximum and step, each of the question's size.
};
static_assert(sizeof(IfrNumeric) == 14);

struct IfrCheckbox {
  static constexpr uint8_t kDefault = 0x01;
  static constexpr uint8_t kManufacturingDefault = 0x02;

  IfrQuestion question;
  uint8_t flags;
};
static_assert(sizeof(IfrCheckbox) == 14);

struct IfrPassword {
  IfrQuestion question;
  Unaligned<uint16_t> min_size;
  Unaligned<uint16_t> max_size;
};
static_assert(sizeof(IfrPassword) == 17);

struct IfrString {
  IfrQuestion question;
  uint8_t min_size;
  uint8_t max_size;
  uint8_t flags;
};
static_assert(sizeof(IfrString) == 16);

// DATE and TIME.
struct IfrDateTime {
  static constexpr uint8_t kStorageMask = 0x30;  // An IfrClockStorage.

  IfrQuestion question;
  uint8_t flags;
};
static_assert(sizeof(IfrDateTime) == 14);

struct IfrOrderedList {
  IfrQuestion question;
  uint8_t max_containers;
  uint8_t flags;
};
static_assert(sizeof(IfrOrderedList) == 15);

struct IfrAction {
  IfrQuestion question;
  Unaligned<uint16_t> config;  // Optional.
};
static_assert(sizeof(IfrAction) == 15);

// A reference may end after any of its fields. One without a form id keeps its target in its value.
struct IfrRef {
  IfrQuestion question;
  Unaligned<uint16_t> form_id;
  Unaligned<uint16_t> question_id;
  Unaligned<Guid> formset_guid;
  Unaligned<uint16_t> device_path;
};
static_assert(sizeof(IfrRef) == 35 && offsetof(IfrRef, formset_guid) == 17);

struct IfrOneOfOption {
  static constexpr uint8_t kDefault = 0x10;
  static constexpr uint8_t kManufacturingDefault = 0x20;

  IfrHeader header;
  Unaligned<uint16_t> text;
  uint8_t flags;
  IfrType type;
  // The value.
};
static_assert(sizeof(IfrOneOfOption) == 6);

struct IfrDefault {
  IfrHeader header;
  Unaligned<uint16_t> default_id;
  IfrType type;
  // The value, unless a VALUE opcode in the scope computes it.
};
static_assert(sizeof(IfrDefault) == 5);

struct IfrRefreshId {
  IfrHeader header;
  Unaligned<Guid> event_group;
};
static_assert(sizeof(IfrRefreshId) == 18);

// The many opcodes with one operand: REFRESH (seconds), RULE and RULE_REF (rule id), TO_STRING, FIND and SPAN
// (format) have a byte; INCONSISTENT_IF and NO_SUBMIT_IF (error text), VARSTORE_DEVICE (device path), STRING_REF1
// (string id) and QUESTION_REF1 (question id) a word; the constants their own size.
template <typename T>
struct IfrOperand {
  IfrHeader header;
  Unaligned<T> operand;
};
static_assert(sizeof(IfrOperand<uint64_t>) == 10);

// EQ_ID_VAL; in EQ_ID_ID `value` is the second question, and in EQ_ID_VAL_LIST the number of values that follow.
struct IfrEqId {
  IfrHeader header;
  Unaligned<uint16_t> question_id;
  Unaligned<uint16_t> value;
};
static_assert(sizeof(IfrEqId) == 6);

struct IfrQuestionRef3 {
  IfrHeader header;
  Unaligned<uint16_t> device_path;  // Optional from here on.
  Unaligned<Guid> formset_guid;
};
static_assert(sizeof(IfrQuestionRef3) == 20);

// GET and SET.
struct IfrGetSet {
  IfrHeader header;
  Unaligned<uint16_t> varstore_id;
  Unaligned<uint16_t> varstore_info;
  IfrType type;
};
static_assert(sizeof(IfrGetSet) == 7);

}  // namespace ovi::efi
