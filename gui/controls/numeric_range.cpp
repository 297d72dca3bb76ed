#include "gui/controls/numeric_range.h"

#include <algorithm>

#include "gui/controls/value_text.h"

namespace ovi {
namespace {

constexpr uint64_t kSignBit = uint64_t{1} << 63;

std::u16string_view SignificantDigits(std::u16string_view text) {
  return text.substr(std::min(text.find_first_not_of(u"-0"), text.size()));
}

}  // namespace

NumericRange::NumericRange(ValueTypeCode type, const NumericBounds& bounds)
    : type_(type),
      base_(bounds.base),
      minimum_(LoadNumericValue(bounds.minimum, type).value_or(0)),
      maximum_(LoadNumericValue(bounds.maximum, type).value_or(0)),
      step_(bounds.step) {}

size_t NumericRange::GetMaximumLength() const {
  return std::max({CountValueDigits(minimum_, base_, type_), CountValueDigits(maximum_, base_, type_), size_t{1}});
}

std::u16string NumericRange::Format(uint64_t number) const {
  return FormatItemValue(number, IsSignedType(type_) ? ValueTypeCode::Int64 : ValueTypeCode::Uint64, base_)
      .value_or(u"");
}

std::optional<uint64_t> NumericRange::Parse(std::u16string_view text) const {
  const std::optional<ItemValue> value = ParseItemValue(text, type_, base_);
  const uint64_t* number = value ? std::get_if<uint64_t>(&*value) : nullptr;
  if (!number) return std::nullopt;
  // In a 64-bit field, too many digits would otherwise come out as some other number of the range.
  const std::u16string read_back = Format(*number);
  if (SignificantDigits(read_back) != SignificantDigits(text)) return std::nullopt;
  if (read_back.starts_with(u'-') && !text.starts_with(u'-')) return std::nullopt;
  return *number;
}

uint64_t NumericRange::Rank(uint64_t number) const { return IsSignedType(type_) ? number ^ kSignBit : number; }

bool NumericRange::IsInRange(uint64_t number) const {
  return Rank(number) >= Rank(minimum_) && Rank(number) <= Rank(maximum_);
}

uint64_t NumericRange::Step(uint64_t number, StepDirection direction) const {
  const bool up = direction == StepDirection::Plus;
  const uint64_t next = up ? number + step_ : number - step_;
  const bool wrapped = up ? Rank(next) < Rank(number) : Rank(next) > Rank(number);
  return !wrapped && IsInRange(next) ? next : number;
}

uint64_t NumericRange::SnapToStep(uint64_t number) const {
  return step_ == 0 ? number : number - (number - minimum_) % step_;
}

}  // namespace ovi
