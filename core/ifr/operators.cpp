#include "core/ifr/operators.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace ovi {
namespace {

using efi::IfrOpcode;
using efi::IfrType;

enum class NumberFormat : uint8_t { UnsignedDecimal, SignedDecimal, LowerHexadecimal, UpperHexadecimal };
enum class FindFormat : uint8_t { Exact, IgnoreCase };
enum class SpanStop : uint8_t { InsideRanges, OutsideRanges };

constexpr uint64_t kAllOnes = ~uint64_t{0};
constexpr uint64_t kShiftMask = 63;
// Repeated catenation doubles a string with every two opcodes.
constexpr size_t kLongestString = 0x8000;

template <typename T>
IfrValue Constant(const IfrOp& op, IfrType type) {
  return op.length() < sizeof(efi::IfrOperand<T>) ? IfrValue() : IfrValue::Number(op.Operand<T>(), type);
}

IfrValue Logic(IfrOpcode code, const IfrValue& a, const IfrValue& b) {
  if (!a.IsBoolean() || !b.IsBoolean()) return {};
  return IfrValue::Boolean(code == IfrOpcode::And ? a.IsTrue() && b.IsTrue() : a.IsTrue() || b.IsTrue());
}

IfrValue Comparison(IfrOpcode code, const IfrValue& a, const IfrValue& b) {
  const std::optional<int> order = CompareHiiValues(a, b);
  if (!order || b.type() == IfrType::Time || b.type() == IfrType::Date) return {};
  switch (code) {
    case IfrOpcode::Equal:
      return IfrValue::Boolean(*order == 0);
    case IfrOpcode::NotEqual:
      return IfrValue::Boolean(*order != 0);
    case IfrOpcode::GreaterThan:
      return IfrValue::Boolean(*order > 0);
    case IfrOpcode::GreaterEqual:
      return IfrValue::Boolean(*order >= 0);
    case IfrOpcode::LessThan:
      return IfrValue::Boolean(*order < 0);
    default:
      return IfrValue::Boolean(*order <= 0);
  }
}

IfrValue Arithmetic(IfrOpcode code, const IfrValue& left, const IfrValue& right) {
  if (!left.IsNumeric() || !right.IsNumeric()) return {};
  const uint64_t a = left.number();
  const uint64_t b = right.number();
  switch (code) {
    case IfrOpcode::BitwiseAnd:
      return IfrValue::Number(a & b);
    case IfrOpcode::BitwiseOr:
      return IfrValue::Number(a | b);
    case IfrOpcode::ShiftLeft:
      return IfrValue::Number(a << (b & kShiftMask));
    case IfrOpcode::ShiftRight:
      return IfrValue::Number(a >> (b & kShiftMask));
    case IfrOpcode::Add:
      return IfrValue::Number(a + b);
    case IfrOpcode::Subtract:
      return IfrValue::Number(a - b);
    case IfrOpcode::Multiply:
      return IfrValue::Number(a * b);
    case IfrOpcode::Divide:
      return b != 0 ? IfrValue::Number(a / b) : IfrValue();
    default:
      return b != 0 ? IfrValue::Number(a % b) : IfrValue();
  }
}

IfrValue ToUint(const IfrValue& value) {
  if (value.IsNumeric()) return IfrValue::Number(value.number());
  if (!value.IsString()) return {};
  std::u16string_view digits = value.text();
  const bool hexadecimal = digits.starts_with(u"0x") || digits.starts_with(u"0X");
  if (hexadecimal) digits.remove_prefix(2);
  const uint64_t base = hexadecimal ? 16 : 10;
  uint64_t number = 0;
  for (const char16_t c : digits) {
    const std::optional<uint8_t> digit = HexDigitValue(c);
    if (!digit || *digit >= base) break;
    if (number > (kAllOnes - *digit) / base) return {};
    number = number * base + *digit;
  }
  return IfrValue::Number(number);
}

IfrValue ToString(NumberFormat format, const IfrValue& value) {
  if (value.IsString()) return value;
  if (value.IsBoolean()) return IfrValue::String(value.IsTrue() ? u"True" : u"False");
  if (!value.IsInteger()) return {};
  switch (format) {
    case NumberFormat::UnsignedDecimal:
      return IfrValue::String(Format(u"%u", value.number()));
    case NumberFormat::SignedDecimal:
      return IfrValue::String(Format(u"%d", static_cast<int64_t>(value.number())));
    case NumberFormat::LowerHexadecimal:
      return IfrValue::String(Format(u"%x", value.number()));
    case NumberFormat::UpperHexadecimal:
      return IfrValue::String(Format(u"%X", value.number()));
  }
  return {};
}

IfrValue ToBoolean(const IfrValue& value) {
  if (value.IsNumeric()) return IfrValue::Boolean(value.number() != 0);
  if (value.IsString() && EqualsIgnoringCase(value.text(), u"true")) return IfrValue::Boolean(true);
  if (value.IsString() && EqualsIgnoringCase(value.text(), u"false")) return IfrValue::Boolean(false);
  return {};
}

IfrValue Catenate(const IfrValue& left, const IfrValue& right) {
  if (!left.IsString() || !right.IsString() || left.text().size() + right.text().size() > kLongestString) return {};
  return IfrValue::String(left.text() + right.text());
}

IfrValue Mid(const IfrValue& string, const IfrValue& index, const IfrValue& length) {
  if (!string.IsString() || !index.IsInteger() || !length.IsInteger()) return {};
  return IfrValue::String(string.text().substr(std::min(index.number(), string.text().size()), length.number()));
}

IfrValue Find(FindFormat format, std::u16string text, std::u16string wanted, uint64_t index) {
  if (format > FindFormat::IgnoreCase) return {};
  if (format == FindFormat::IgnoreCase) {
    for (char16_t& c : text) c = ToUpper(c);
    for (char16_t& c : wanted) c = ToUpper(c);
  }
  const size_t position = index < text.size() ? text.find(wanted, index) : text.npos;
  return IfrValue::Number(position != text.npos ? position : kAllOnes);
}

IfrValue Token(std::u16string_view text, std::u16string_view delimiter, uint64_t index) {
  if (delimiter.empty()) return IfrValue::String(std::u16string(index == 0 ? text : u""));
  for (; index > 0; --index) {
    const size_t position = text.find(delimiter);
    if (position == text.npos) return IfrValue::String(u"");
    text.remove_prefix(position + delimiter.size());
  }
  return IfrValue::String(std::u16string(text.substr(0, text.find(delimiter))));
}

bool InRanges(char16_t c, std::u16string_view ranges) {
  for (size_t i = 0; i + 1 < ranges.size(); i += 2) {
    if (c >= ranges[i] && c <= ranges[i + 1]) return true;
  }
  return false;
}

IfrValue Span(SpanStop stop, std::u16string_view text, std::u16string_view ranges, uint64_t index) {
  if (index >= text.size()) return {};
  while (index < text.size() && InRanges(text[index], ranges) != (stop == SpanStop::InsideRanges)) ++index;
  return IfrValue::Number(index);
}

// FIND, TOKEN and SPAN, which all take two strings and an index.
IfrValue Search(const IfrOp& op, const IfrValue& string, const IfrValue& pattern, const IfrValue& index) {
  if (!string.IsString() || !pattern.IsString() || !index.IsInteger()) return {};
  if (op.Is(IfrOpcode::Find)) return Find(op.Operand<FindFormat>(), string.text(), pattern.text(), index.number());
  if (op.Is(IfrOpcode::Token)) return Token(string.text(), pattern.text(), index.number());
  return Span(op.Operand<SpanStop>(), string.text(), pattern.text(), index.number());
}

IfrValue Nullary(const IfrOp& op) {
  switch (op.code()) {
    case IfrOpcode::Uint8:
      return Constant<uint8_t>(op, IfrType::Uint8);
    case IfrOpcode::Uint16:
      return Constant<uint16_t>(op, IfrType::Uint16);
    case IfrOpcode::Uint32:
      return Constant<uint32_t>(op, IfrType::Uint32);
    case IfrOpcode::Uint64:
      return Constant<uint64_t>(op, IfrType::Uint64);
    case IfrOpcode::True:
    case IfrOpcode::False:
      return IfrValue::Boolean(op.Is(IfrOpcode::True));
    case IfrOpcode::Zero:
    case IfrOpcode::One:
      return IfrValue::Number(op.Is(IfrOpcode::One), IfrType::Uint8);
    case IfrOpcode::Ones:
      return IfrValue::Number(kAllOnes);
    case IfrOpcode::Version:
      return IfrValue::Number(efi::kIfrVersion, IfrType::Uint16);
    default:
      return {};
  }
}

IfrValue Unary(const IfrOp& op, const IfrValue& a) {
  switch (op.code()) {
    case IfrOpcode::Not:
      return a.IsBoolean() ? IfrValue::Boolean(!a.IsTrue()) : IfrValue();
    case IfrOpcode::BitwiseNot:
      return a.IsNumeric() ? IfrValue::Number(~a.number()) : IfrValue();
    case IfrOpcode::Length:
      return a.IsString() ? IfrValue::Number(a.text().size()) : IfrValue();
    case IfrOpcode::ToUint:
      return ToUint(a);
    case IfrOpcode::ToString:
      return ToString(op.Operand<NumberFormat>(), a);
    case IfrOpcode::ToBoolean:
      return ToBoolean(a);
    default:
      return {};
  }
}

IfrValue Binary(IfrOpcode code, const IfrValue& a, const IfrValue& b) {
  if (code == IfrOpcode::And || code == IfrOpcode::Or) return Logic(code, a, b);
  if (code == IfrOpcode::Catenate) return Catenate(a, b);
  if (code >= IfrOpcode::Equal && code <= IfrOpcode::LessEqual) return Comparison(code, a, b);
  if (code >= IfrOpcode::BitwiseAnd && code <= IfrOpcode::Modulo) return Arithmetic(code, a, b);
  return {};
}

IfrValue Ternary(const IfrOp& op, const IfrValue& a, const IfrValue& b, const IfrValue& c) {
  if (op.Is(IfrOpcode::Mid)) return Mid(a, b, c);
  if (!op.Is(IfrOpcode::Conditional)) return Search(op, a, b, c);
  // The standard has it this way round: a true condition takes the value pushed last.
  if (!a.IsBoolean()) return {};
  return a.IsTrue() ? c : b;
}

}  // namespace

IfrValue ApplyOperator(const IfrOp& op, std::span<const IfrValue> operands) {
  switch (operands.size()) {
    case 0:
      return Nullary(op);
    case 1:
      return Unary(op, operands[0]);
    case 2:
      return Binary(op.code(), operands[0], operands[1]);
    default:
      return Ternary(op, operands[0], operands[1], operands[2]);
  }
}

}  // namespace ovi
