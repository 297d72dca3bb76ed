#include "core/ifr/ifr_value.h"

#include "core/ifr/value_bytes.h"

namespace ovi {

using efi::IfrType;

IfrValue IfrValue::Number(uint64_t number, IfrType type) {
  IfrValue value;
  value.type_ = type;
  value.number_ = number;
  return value;
}

IfrValue IfrValue::String(std::u16string text) {
  IfrValue value;
  value.type_ = IfrType::String;
  value.text_ = std::move(text);
  return value;
}

IfrValue IfrValue::FromStorage(IfrType type, ByteSpan stored) {
  if (type <= IfrType::Date) return Number(LoadUnsigned(stored), type);
  if (type == IfrType::String) return String(Utf16InField(stored));
  IfrValue value;
  if (type == IfrType::Buffer) {
    value.type_ = type;
    value.text_.assign(stored.begin(), stored.end());
  }
  return value;
}

std::optional<Bytes> IfrValue::ToStorage(IfrType type, size_t width) const {
  if (type <= IfrType::Date && IsNumeric()) return NumberToValue(number_, width);
  if (type != type_) return std::nullopt;
  if (type == IfrType::String) return TextToValue(text_, width);
  if (type == IfrType::Buffer) return FitValue(Bytes(text_.begin(), text_.end()), width);
  return std::nullopt;
}

std::optional<int> CompareHiiValues(const IfrValue& a, const IfrValue& b) {
  if (a.IsNumeric() && b.IsNumeric()) return (a.number() > b.number()) - (a.number() < b.number());
  if (a.IsDefined() && a.type() == b.type()) return a.text().compare(b.text());
  return std::nullopt;
}

}  // namespace ovi
