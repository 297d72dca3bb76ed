// The typed values that IFR expressions work on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "platform/uefi/ifr.h"

namespace ovi {

// A string is held as its text, so evaluating adds nothing to any string package.
class IfrValue {
 public:
  // The undefined value, which every operation gives when its operands make no sense.
  IfrValue() = default;

  static IfrValue Number(uint64_t number, efi::IfrType type = efi::IfrType::Uint64);
  static IfrValue Boolean(bool value) { return Number(value, efi::IfrType::Boolean); }
  static IfrValue String(std::u16string text);
  // The value that storage of that type holds, and the way back; nothing when the value does not suit the type.
  static IfrValue FromStorage(efi::IfrType type, ByteSpan stored);
  std::optional<Bytes> ToStorage(efi::IfrType type, size_t width) const;

  efi::IfrType type() const { return type_; }
  bool IsDefined() const { return type_ != efi::IfrType::Undefined; }
  bool IsInteger() const { return type_ <= efi::IfrType::Uint64; }
  bool IsBoolean() const { return type_ == efi::IfrType::Boolean; }
  bool IsString() const { return type_ == efi::IfrType::String; }
  // Integers, booleans, times and dates all count as numbers in arithmetic.
  bool IsNumeric() const { return type_ <= efi::IfrType::Date; }

  uint64_t number() const { return number_; }
  const std::u16string& text() const { return text_; }

  // As the outcome of a condition.
  bool IsTrue() const { return static_cast<uint8_t>(number_) != 0; }

 private:
  efi::IfrType type_ = efi::IfrType::Undefined;
  uint64_t number_ = 0;
  std::u16string text_;  // A buffer keeps one of its bytes in each character.
};

// Below, at or above zero; nothing for values that cannot be compared.
std::optional<int> CompareHiiValues(const IfrValue& a, const IfrValue& b);

}  // namespace ovi
