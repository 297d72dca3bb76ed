// The expected values are those that the UEFI standard defines for each opcode.
#include "core/forms/control_expressions.h"
#include "core/forms/model_build.h"
#include "core/forms/question_value.h"
#include "core/ifr/value_bytes.h"
#include "tests/core/forms/forms_fixture.h"

namespace ovi::bed {
namespace {

using enum IfrOpcode;

struct Case {
  const char* name;
  Expr expression;
  std::string expected;
};

std::string Describe(const IfrValue& value) {
  if (value.IsBoolean()) return value.IsTrue() ? "true" : "false";
  if (value.IsString()) return "'" + ToUtf8(value.text()) + "'";
  return value.IsNumeric() ? Format("%u", value.number()) : "undefined";
}

const std::string kAllOnes = "18446744073709551615";

class ExpressionTest : public FormsTest {
 protected:
  static Expr N(uint64_t number) { return Expr::Number(number); }
  Expr S(std::u16string_view text) { return Expr::String(driver.strings.Add(text)); }

  // Each case becomes the condition of a subtitle, on a form that also has whatever `statements` writes.
  void Check(
      const std::vector<Case>& cases, const TestDriver::Forms& statements = [](IfrBuilder&) {}) {
    constexpr StringToken kFirstPrompt = 1000;
    driver.ShowForm([&](IfrBuilder& ifr) {
      statements(ifr);
      StringToken prompt = kFirstPrompt;
      for (const Case& c : cases) ifr.SuppressIf(c.expression, [&] { ifr.Subtitle(prompt++); });
    });
    Build();
    StringToken prompt = kFirstPrompt;
    for (const Case& c : cases) {
      const ControlRecord& control = Control(prompt++);
      EXPECT_EQ(Describe(EvaluateForControl(control, *control.condition)), c.expected) << c.name;
    }
  }
};

TEST_F(ExpressionTest, NumbersAndLogic) {
  Check({
      {"8 bits", Expr::WithByte(Uint8, 200), "200"},
      {"16 bits", Expr(Uint16, BytesOf(uint16_t{40000})), "40000"},
      {"32 bits", Expr(Uint32, BytesOf(uint32_t{4000000000})), "4000000000"},
      {"cut constant", Expr::WithByte(Uint32, 1), "undefined"},
      {"zero, one", {Zero, One, Add}, "1"},
      {"version", Version, "561"},
      {"subtract wraps", {N(1), N(2), Subtract}, kAllOnes},
      {"wide multiply", {N(3), N(0x1'0000'0000), Multiply}, "12884901888"},
      {"wide divide", {N(0x5'0000'0000), N(0x1'0000'0000), Divide}, "5"},
      {"wide modulo", {N(0x5'0000'0007), N(0x1'0000'0000), Modulo}, "7"},
      {"divide by zero", {N(1), Zero, Divide}, "undefined"},
      {"modulo zero", {N(1), Zero, Modulo}, "undefined"},
      {"shifts", {N(3), N(4), ShiftLeft, N(1), ShiftRight}, "24"},
      {"bits", {N(0b1100), N(0b1010), BitwiseAnd, N(1), BitwiseOr}, "9"},
      {"complement", {Zero, BitwiseNot}, kAllOnes},
      {"unsigned order", {Ones, Zero, GreaterThan}, "true"},
      {"less", {N(1), N(2), LessThan}, "true"},
      {"at most", {N(3), N(2), LessEqual}, "false"},
      {"at least", {N(2), N(2), GreaterEqual}, "true"},
      {"differs", {N(2), N(2), NotEqual}, "false"},
      {"and", {True, False, And}, "false"},
      {"or, not", {True, False, Or, Not}, "false"},
      {"logic on a number", {N(1), True, And}, "undefined"},
      {"true takes the top", {True, N(1), N(2), Conditional}, "2"},
      {"false takes the middle", {False, N(1), N(2), Conditional}, "1"},
      {"branch not taken", {False, N(1), Undefined, Conditional}, "1"},
      {"number as condition", {N(1), N(1), N(2), Conditional}, "undefined"},
      {"duplicate", {N(6), Dup, Multiply}, "36"},
      {"map", {N(2), Expr::Map({N(1), N(10), {N(1), One, Add}, {N(4), N(5), Multiply}})}, "20"},
      {"map without a match", {N(3), Expr::Map({N(1), N(10)})}, "undefined"},
      {"after a map", {N(1), Expr::Map({N(1), N(10)}), One, Add}, "11"},
      {"value left over", {True, True}, "undefined"},
      {"value missing", {True, And}, "undefined"},
      {"unsupported opcode", {False, True, Security, Conditional}, "undefined"},
  });
}

TEST_F(ExpressionTest, Strings) {
  Check({
      {"order", {S(u"abc"), S(u"abd"), LessThan}, "true"},
      {"same text", {S(u"abc"), S(u"abc"), Equal}, "true"},
      {"against a number", {S(u"1"), One, Equal}, "undefined"},
      {"catenate", {S(u"ab"), S(u"cd"), Catenate}, "'abcd'"},
      {"length", {S(u"four"), Length}, "4"},
      {"upper", {S(u"aB1"), ToUpper}, "'AB1'"},
      {"lower", {S(u"aB1"), ToLower}, "'ab1'"},
      {"match", {S(u"a*c"), S(u"abbc"), Match}, "true"},
      {"mid", {S(u"abcdef"), N(2), N(3), Mid}, "'cde'"},
      {"mid beyond the end", {S(u"abc"), N(9), Ones, Mid}, "''"},
      {"find", {S(u"abcabc"), S(u"bc"), N(2), Expr::WithByte(Find, 0)}, "4"},
      {"find in another case", {S(u"abc"), S(u"BC"), Zero, Expr::WithByte(Find, 0)}, kAllOnes},
      {"find in any case", {S(u"abc"), S(u"BC"), Zero, Expr::WithByte(Find, 1)}, "1"},
      {"token", {S(u"a;bb;c"), S(u";"), One, Token}, "'bb'"},
      {"token beyond the last", {S(u"a;b"), S(u";"), Ones, Token}, "''"},
      {"span to a digit", {S(u"ab1"), S(u"09"), Zero, Expr::WithByte(Span, 0)}, "2"},
      {"span over letters", {S(u"aZb-c"), S(u"azAZ"), Zero, Expr::WithByte(Span, 1)}, "3"},
      {"decimal", {S(u"12"), ToUint}, "12"},
      {"hexadecimal", {S(u"0x1f"), ToUint}, "31"},
      {"17 digits", {S(u"0X10000000000000000"), ToUint}, "undefined"},
      {"unsigned text", {Ones, Expr::WithByte(ToString, 0)}, "'" + kAllOnes + "'"},
      {"signed text", {Ones, Expr::WithByte(ToString, 1)}, "'-1'"},
      {"hexadecimal text",
       {N(0xAB), Expr::WithByte(ToString, 2), N(0xAB), Expr::WithByte(ToString, 3), Catenate},
       "'abAB'"},
      {"unknown format", {One, Expr::WithByte(ToString, 4)}, "undefined"},
      {"there and back", {True, Expr::WithByte(ToString, 0), ToBoolean}, "true"},
      {"no boolean", {S(u"yes"), ToBoolean}, "undefined"},
      {"string by id", {N(driver.title), StringRef2}, "'Form set'"},
      {"missing string by id", {N(0x7000), StringRef2}, "''"},
  });
}

TEST_F(ExpressionTest, QuestionsStorageAndRules) {
  WriteAt(driver.stored, 0, uint32_t{0x10001});
  driver.stored[4] = 1;
  driver.stored[5] = 1;
  CopyZeroExtended(MutableByteSpan(driver.stored).subspan(8), TextToValue(u"hi", 4));
  TestDriver& other = AddDriver();
  other.stored[0] = 77;
  other.ShowForm([](IfrBuilder& ifr) { ifr.Numeric(At(1, 0), {}); });
  const auto foreign = [&](std::u16string_view path, const ovi::Guid& formset) {
    const efi::IfrQuestionRef3 op{{}, path.empty() ? StringToken{0} : driver.strings.Add(path), formset};
    return Expr{One, Expr(QuestionRef3, BytesOf(op).subspan(sizeof(efi::IfrHeader)))};
  };

  Check(
      {
          {"whole value", Expr::Equals(1, 1), "false"},
          {"whole value in a list", Expr::InList(1, {1, 2}), "false"},
          {"list", Expr::InList(3, {4, 1}), "true"},
          {"check box and number", Expr::EqualsQuestion(2, 3), "true"},
          {"check box is a boolean", !Expr::Question(2), "false"},
          {"string question", Expr::Question(4), "'hi'"},
          {"computed id", {N(3), QuestionRef2}, "1"},
          {"missing question", Expr::Equals(99, 0), "undefined"},
          {"by form set", foreign(u"", other.guid), "77"},
          {"by device path", foreign(u"Driver(2)", {}), "77"},
          {"unknown device path", foreign(u"Driver(9)", {}), "undefined"},
          {"get", Expr::Get(kStore, 2, IfrType::Uint16), "1"},
          {"set", {N(513), Expr::Set(kStore, 30, IfrType::Uint16)}, "true"},
          {"what was set", Expr::Get(kStore, 31, IfrType::Uint8), "2"},
          {"set in no varstore", {One, Expr::Set(9, 0, IfrType::Uint8)}, "false"},
          {"rule inside an expression", {N(5), Expr::WithByte(RuleRef, 1), Add}, "47"},
          {"missing rule", Expr::WithByte(RuleRef, 9), "undefined"},
          {"endless rule", Expr::WithByte(RuleRef, 2), "undefined"},
      },
      [](IfrBuilder& ifr) {
        // These carry the ids of the questions, and must not be taken for them.
        ifr.Rule(1, {N(6), N(7), Multiply});
        ifr.Rule(2, {Expr::WithByte(RuleRef, 2), Expr::WithByte(RuleRef, 2), Add});
        ifr.ResetButton(0, 0, 3);
        ifr.Numeric(At(1, 0), {.size = IfrType::Uint32});
        ifr.Checkbox(At(2, 4));
        ifr.Numeric(At(3, 5), {});
        ifr.String(At(4, 8), 0, 8);
      });
}

}  // namespace
}  // namespace ovi::bed
