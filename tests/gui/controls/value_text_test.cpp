/*
 * Checks how item values turn into text and back, how numeric ranges step and parse, and how
 * markup in option strings is read. Numbers travel as 64-bit patterns in uint64_t, and the value
 * type decides width and sign. Input that cannot be used gives an empty optional, not an
 * exception. The tests need no fixture, and a failing table row is named by its index.
 */
#include "gui/controls/value_text.h"

#include "gui/controls/numeric_range.h"
#include "gui/controls/option_markup.h"
#include "tests/bed/bed.h"

namespace ovi {
namespace {

using enum ValueTypeCode;
using enum DisplayBase;
using namespace std::string_literals;

// The largest unsigned value, and also the pattern of -1.
constexpr uint64_t kAllOnes = ~uint64_t{0};
// The sign bit alone. One less is the largest signed value.
constexpr uint64_t kSmallestInt64 = uint64_t{1} << 63;

// Gives a negative number its two's complement pattern: -2 becomes 0xFFFFFFFFFFFFFFFE.
constexpr uint64_t Signed(int64_t number) { return static_cast<uint64_t>(number); }

TEST(ValueText, FormatsEachTypeByItsOwnWidthAndSign) {
  const efi::Time moment{.year = 2024, .month = 3, .day = 5, .hour = 7, .minute = 4, .second = 9};
  // The type cuts the number first, so 0x12FF as Uint8 is 0xFF, and it prints 255 even with a
  // signed base. As Int8 the same byte is -1. A year of five digits keeps its first four, and text
  // ends before its trailing nulls. A value whose kind does not fit the type gives no text.
  const struct {
    ItemValue value;
    ValueTypeCode type;
    DisplayBase base;
    std::optional<std::u16string> text;
  } kCases[] = {
      {uint64_t{0x12FF}, Uint8, Hex, u"FF"},
      {uint64_t{0x12FF}, Uint8, SignedDecimal, u"255"},
      {uint64_t{0xFF}, Int8, SignedDecimal, u"-1"},
      {uint64_t{0x8000}, Int16, SignedDecimal, u"-32768"},
      {uint64_t{0}, Uint32, Hex, u"0"},
      {kAllOnes, Uint64, UnsignedDecimal, u"18446744073709551615"},
      {kAllOnes, Uint64, Hex, u"FFFFFFFFFFFFFFFF"},
      {kSmallestInt64, Int64, SignedDecimal, u"-9223372036854775808"},
      {uint64_t{2}, Bool, SignedDecimal, u"1"},
      {moment, Date, SignedDecimal, u"03/05/2024"},
      {efi::Time{.year = 12345, .month = 1, .day = 2}, Date, SignedDecimal, u"01/02/1234"},
      {moment, Time, SignedDecimal, u"07:04:09"},
      {moment, TimeShort, SignedDecimal, u"07:04"},
      {u"ab\0\0"s, String, SignedDecimal, u"ab"},
      {u"ab"s, RawText, SignedDecimal, std::nullopt},
      {u"ab"s, Uint8, SignedDecimal, std::nullopt},
      {{}, String, SignedDecimal, std::nullopt},
  };
  for (const auto& row : kCases) {
    EXPECT_EQ(FormatItemValue(row.value, row.type, row.base), row.text) << "row " << &row - kCases;
  }
}

TEST(ValueText, ParsesNumbersWithoutNarrowingThem) {
  // The type is Uint8 throughout, yet 0x1AF and 300 come back whole, so limiting them is left to
  // the caller. Hex refuses a wrong digit, while decimal skips blanks and stops at the first other
  // character. The last number is 2^64 + 1 and is held at the maximum instead of wrapping to 1.
  const struct {
    std::u16string_view text;
    DisplayBase base;
    std::optional<uint64_t> number;
  } kCases[] = {
      {u"1aF", Hex, 0x1AF},
      {u"", Hex, 0},
      {u"1g", Hex, std::nullopt},
      {u"  -12abc", SignedDecimal, Signed(-12)},
      {u"abc", SignedDecimal, 0},
      {u"+0300", UnsignedDecimal, 300},
      {u"18446744073709551617", UnsignedDecimal, kAllOnes},
  };
  for (const auto& row : kCases) {
    const std::optional<ItemValue> value = ParseItemValue(row.text, Uint8, row.base);
    EXPECT_EQ(value ? std::optional(std::get<uint64_t>(*value)) : std::nullopt, row.number) << "row " << &row - kCases;
  }
  EXPECT_FALSE(ParseItemValue(u"1", Bool, SignedDecimal));
}

TEST(NumericRange, HasRoomForItsLongestNumber) {
  // The sign counts as a character: -30 needs three. An empty range still has room for 0.
  EXPECT_EQ(NumericRange(Int8, {.minimum = Signed(-30), .maximum = 30}).GetMaximumLength(), 3u);
  EXPECT_EQ(NumericRange(Uint8, {.maximum = 255, .base = Hex}).GetMaximumLength(), 2u);
  EXPECT_EQ(NumericRange(Uint8, {}).GetMaximumLength(), 1u);
}

TEST(NumericRange, StepsNeverWrapAround) {
  const NumericRange wide(Uint64, {.maximum = kAllOnes, .step = 1000, .base = UnsignedDecimal});
  EXPECT_EQ(wide.Step(2000, StepDirection::Plus), 3000u);
  // A step that would pass an end is not taken at all: 5 - 1000 stays 5 and does not become 0.
  EXPECT_EQ(wide.Step(kAllOnes - 5, StepDirection::Plus), kAllOnes - 5);
  EXPECT_EQ(wide.Step(5, StepDirection::Minus), 5u);

  // 0xE2 is -30 in eight bits. Steps are counted from that minimum: -30, -23, -16, -9, -2, 5. So 0
  // snaps to -2, and -24 stays because -31 lies outside.
  const NumericRange around_zero(Int8, {.minimum = 0xE2, .maximum = 30, .step = 7});
  EXPECT_EQ(around_zero.Step(5, StepDirection::Minus), Signed(-2));
  EXPECT_EQ(around_zero.Step(Signed(-24), StepDirection::Minus), Signed(-24));
  EXPECT_EQ(around_zero.SnapToStep(0), Signed(-2));
}

TEST(NumericRange, RefusesDigitsBeyondSixtyFourBits) {
  const NumericRange all_signed(Int64, {.minimum = kSmallestInt64, .maximum = kSmallestInt64 - 1});
  // Leading zeros do not count against the length. One more than the maximum is refused, not held
  // at the limit as ParseItemValue does.
  EXPECT_EQ(all_signed.Parse(u"009223372036854775807"), kSmallestInt64 - 1);
  EXPECT_EQ(all_signed.Parse(u"9223372036854775808"), std::nullopt);
  EXPECT_EQ(all_signed.Parse(u"99999999999999999999"), std::nullopt);
}

TEST(OptionMarkup, ColoredOptionsStayWithinTheirText) {
  // 05 is the length of the coloured part, which picks Turbo. The lower-case aa in the colour
  // reads as 00. A length of FF, 255, is cut to the two characters there are.
  const auto option = ParseColoredOption(u"[:C,05,FF11aa33,80445566]Turbo mode");
  ASSERT_TRUE(option);
  EXPECT_EQ(option->text, u"Turbo");
  EXPECT_EQ(option->text_color, 0xFF110033u);
  EXPECT_EQ(option->background_color, 0x80445566u);
  EXPECT_EQ(ParseColoredOption(u"[:C,FF,FF112233,80445566]ab")->text, u"ab");
  EXPECT_FALSE(ParseColoredOption(u"[:C,05,FF112233"));
}

TEST(OptionMarkup, StateIsOnlyTheLastOfThreeOptions) {
  const std::u16string markup = u"[:R,FF,R....]" + std::u16string(200, u'x');
  const OptionList options{{u"a", u"b", markup}};
  // The 200 characters are cut to 128. The same markup in fourth place is not taken for a state.
  EXPECT_EQ(FindStateMarkup(options)->text.size(), 128u);
  EXPECT_FALSE(FindStateMarkup({{u"a", u"b", u"c", markup}}));
  EXPECT_FALSE(FindStateMarkup({{u"a", u"b", u"[:N]"}}));
}

}  // namespace
}  // namespace ovi
