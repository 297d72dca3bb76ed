// The conversions between an item's value and the text that a control shows or the user types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gui/framework/item_value.h"

namespace ovi {

bool IsNumericType(ValueTypeCode type);
bool IsSignedType(ValueTypeCode type);

// The bits of a number that its type counts, widened with zeros or with its sign. None for any other value or type.
std::optional<uint64_t> LoadNumericValue(const ItemValue& value, ValueTypeCode type);

// None for a type without a text form, and for a value that is not of the type.
std::optional<std::u16string> FormatItemValue(const ItemValue& value, ValueTypeCode type,
                                              DisplayBase base = DisplayBase::SignedDecimal);

// Numbers come with all 64 bits whatever their type, so that the caller can check their range. Decimal text never
// fails: it counts up to its first foreign character, and too many digits give all ones. Of the other types only
// strings, options and passwords can be parsed.
std::optional<ItemValue> ParseItemValue(std::u16string_view text, ValueTypeCode type, DisplayBase base);

// The characters that a number needs, its sign included; 0 needs none.
size_t CountValueDigits(const ItemValue& value, DisplayBase base, ValueTypeCode type);

}  // namespace ovi
