#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gui/controls/control_host.h"
#include "gui/framework/item_value.h"

namespace ovi {

// The numbers that a numeric question allows, and their texts. Signed numbers are sign-extended to 64 bits.
class NumericRange {
 public:
  NumericRange(ValueTypeCode type, const NumericBounds& bounds);

  // The characters that the longest of the numbers needs.
  size_t GetMaximumLength() const;
  DisplayBase GetBase() const { return base_; }
  std::u16string Format(uint64_t number) const;
  // None for a text that is no number of the type's 64-bit range.
  std::optional<uint64_t> Parse(std::u16string_view text) const;

  bool IsInRange(uint64_t number) const;
  // A step that would leave the range is not taken.
  uint64_t Step(uint64_t number, StepDirection direction) const;
  // Rounds a number of the range down to a whole count of steps from the minimum.
  uint64_t SnapToStep(uint64_t number) const;

 private:
  // Orders signed and unsigned numbers alike.
  uint64_t Rank(uint64_t number) const;

  ValueTypeCode type_;
  DisplayBase base_;
  uint64_t minimum_;
  uint64_t maximum_;
  uint64_t step_;
};

}  // namespace ovi
