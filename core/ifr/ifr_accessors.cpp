#include "core/ifr/ifr_accessors.h"

#include <algorithm>

namespace ovi {
namespace {

using efi::IfrOpcode;
using efi::IfrType;

// The order in which a numeric question stores its bounds.
enum class Bound { Minimum, Maximum, Step };

bool Is(const IfrOp* op, IfrOpcode code) { return op && op->Is(code); }

size_t NumberSize(const IfrOp& op) {
  return IfrTypeSize(static_cast<IfrType>(op.As<efi::IfrNumeric>().flags & efi::IfrNumeric::kSizeMask));
}

uint64_t NumericBound(const IfrOp* op, Bound bound) {
  if (!Is(op, IfrOpcode::Numeric)) return 0;
  const size_t size = NumberSize(*op);
  ByteReader in(op->After<efi::IfrNumeric>());
  in.Skip(size * static_cast<size_t>(bound));
  return LoadUnsigned(in.Take(size));
}

}  // namespace

bool IfrIsQuestion(const IfrOp* op) { return op && IsQuestionOpcode(op->code()); }

bool IfrIsCondition(const IfrOp* op) {
  return Is(op, IfrOpcode::SuppressIf) || Is(op, IfrOpcode::GrayOutIf) || Is(op, IfrOpcode::DisableIf);
}

bool IfrIsCheck(const IfrOp* op) { return Is(op, IfrOpcode::InconsistentIf) || Is(op, IfrOpcode::NoSubmitIf); }

bool IfrIsForm(const IfrOp* op) { return Is(op, IfrOpcode::Form) || Is(op, IfrOpcode::FormMap); }

bool IfrIsTextQuestion(const IfrOp* op) { return Is(op, IfrOpcode::String) || Is(op, IfrOpcode::Password); }

bool IfrIsOption(const IfrOp& op) {
  return op.Is(IfrOpcode::OneOfOption) && op.As<efi::IfrOneOfOption>().type != IfrType::Buffer;
}

StringToken IfrGetPromptToken(const IfrOp* op) {
  if (!IfrIsQuestion(op) && !Is(op, IfrOpcode::ResetButton)) return 0;
  return op->As<efi::IfrStatement>().prompt;
}

StringToken IfrGetHelpToken(const IfrOp* op) {
  if (!IfrIsQuestion(op) && !Is(op, IfrOpcode::ResetButton) && !Is(op, IfrOpcode::Text)) return 0;
  return op->As<efi::IfrStatement>().help;
}

bool IfrFormsetHasClass(const IfrOp& formset, const Guid& class_guid) {
  if (!formset.Is(IfrOpcode::FormSet)) return false;
  const size_t count = formset.As<efi::IfrFormSet>().flags & efi::IfrFormSet::kClassGuidCountMask;
  ByteReader classes(Slice(formset.bytes(), offsetof(efi::IfrFormSet, first_class_guid)));
  for (size_t i = 0; i < count; ++i) {
    const auto guid = classes.Read<Guid>();
    if (classes.Failed()) return false;
    if (guid == class_guid) return true;
  }
  return false;
}

StringToken IfrGetTitleToken(const IfrOp* op) {
  if (Is(op, IfrOpcode::Form)) return op->As<efi::IfrForm>().title;
  if (Is(op, IfrOpcode::Subtitle)) return op->As<efi::IfrStatement>().prompt;
  if (Is(op, IfrOpcode::FormSet)) return op->As<efi::IfrFormSet>().title;
  return 0;
}

StringToken IfrGetTextTwoToken(const IfrOp* op) {
  if (!Is(op, IfrOpcode::Text)) return 0;
  return op->As<efi::IfrText>().text_two;
}

StringToken IfrGetErrorToken(const IfrOp* op) { return IfrIsCheck(op) ? op->Operand<uint16_t>() : 0; }

uint64_t IfrGetMinValue(const IfrOp* op) {
  if (Is(op, IfrOpcode::Password)) return op->As<efi::IfrPassword>().min_size;
  if (Is(op, IfrOpcode::String)) return op->As<efi::IfrString>().min_size;
  return NumericBound(op, Bound::Minimum);
}

uint64_t IfrGetMaxValue(const IfrOp* op) {
  if (Is(op, IfrOpcode::Password)) return op->As<efi::IfrPassword>().max_size;
  if (Is(op, IfrOpcode::String)) return op->As<efi::IfrString>().max_size;
  return NumericBound(op, Bound::Maximum);
}

uint64_t IfrGetStepValue(const IfrOp* op) { return NumericBound(op, Bound::Step); }

efi::IfrDisplay IfrGetDisplay(const IfrOp* op) {
  if (!Is(op, IfrOpcode::Numeric)) return efi::IfrDisplay::UnsignedDecimal;
  return static_cast<efi::IfrDisplay>(op->As<efi::IfrNumeric>().flags & efi::IfrNumeric::kDisplayMask);
}

efi::IfrClockStorage IfrGetClockStorage(const IfrOp* op) {
  if (!Is(op, IfrOpcode::Date) && !Is(op, IfrOpcode::Time)) return efi::IfrClockStorage::RealTimeClock;
  return static_cast<efi::IfrClockStorage>(op->As<efi::IfrDateTime>().flags & efi::IfrDateTime::kStorageMask);
}

size_t IfrGetMaxContainers(const IfrOp* op) {
  return Is(op, IfrOpcode::OrderedList) ? op->As<efi::IfrOrderedList>().max_containers : 0;
}

IfrType IfrGetValueType(const IfrOp* op) {
  if (!op) return IfrType::Undefined;
  switch (op->code()) {
    case IfrOpcode::OneOf:
    case IfrOpcode::Numeric:
      return static_cast<IfrType>(op->As<efi::IfrNumeric>().flags & efi::IfrNumeric::kSizeMask);
    case IfrOpcode::Checkbox:
      return IfrType::Boolean;
    case IfrOpcode::Date:
      return IfrType::Date;
    case IfrOpcode::Time:
      return IfrType::Time;
    case IfrOpcode::String:
    case IfrOpcode::Password:
      return IfrType::String;
    case IfrOpcode::OrderedList:
      return IfrType::Buffer;
    default:
      return IfrType::Undefined;
  }
}

uint16_t IfrGetQuestionWidth(const IfrOp* op) {
  if (!IfrIsTextQuestion(op)) return static_cast<uint16_t>(IfrTypeSize(IfrGetValueType(op)));
  constexpr uint64_t kMostCharacters = UINT16_MAX / sizeof(char16_t);
  return static_cast<uint16_t>(std::min(IfrGetMaxValue(op), kMostCharacters) * sizeof(char16_t));
}

uint16_t IfrGetStorageWidth(const IfrOp* op) {
  if (!Is(op, IfrOpcode::OrderedList)) return IfrGetQuestionWidth(op);
  for (const IfrOp& option : op->scope()) {
    if (IfrIsOption(option)) return static_cast<uint16_t>(IfrGetMaxContainers(op) * IfrGetOptionSize(option));
  }
  return 0;
}

size_t IfrTypeSize(IfrType type) {
  switch (type) {
    case IfrType::Uint8:
    case IfrType::Boolean:
      return sizeof(uint8_t);
    case IfrType::Uint16:
    case IfrType::String:
      return sizeof(uint16_t);
    case IfrType::Uint32:
      return sizeof(uint32_t);
    case IfrType::Uint64:
      return sizeof(uint64_t);
    case IfrType::Time:
      return sizeof(efi::HiiTime);
    case IfrType::Date:
      return sizeof(efi::HiiDate);
    case IfrType::Ref:
      return sizeof(efi::HiiRef);
    default:
      return 0;
  }
}

size_t IfrGetOptionSize(const IfrOp& option) {
  const IfrType type = option.As<efi::IfrOneOfOption>().type;
  return type <= IfrType::Uint64 ? IfrTypeSize(type) : sizeof(uint8_t);
}

// Read in place: the bytes beyond the option's size are not its value, and those that a short op lacks are zeros.
uint64_t IfrGetOptionValue(const IfrOp& option) {
  const ByteSpan value = option.After<efi::IfrOneOfOption>();
  return LoadUnsigned(value.first(std::min(value.size(), IfrGetOptionSize(option))));
}

std::optional<uint16_t> SuppressCompareValue(const IfrOp* op) {
  const IfrOp* suppress = op ? op->parent() : nullptr;
  while (suppress && !suppress->Is(IfrOpcode::SuppressIf)) suppress = suppress->parent();
  const IfrOp* comparison = suppress ? suppress->Find(IfrOpcode::EqIdVal) : nullptr;
  if (!comparison) return std::nullopt;
  return comparison->As<efi::IfrEqId>().value;
}

}  // namespace ovi
