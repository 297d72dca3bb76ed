/*
 * Builds small forms with nested conditions and looks at what becomes of their controls, messages
 * and options. Expressions are given in postfix order and follow the current values, so a test
 * edits a question and asks again. The result for a control combines the scopes around it, with
 * suppression stronger than graying, unless an access setting takes their place. The last tests
 * cover questions computed from other storage and controls repeated by position.
 */
#include "core/forms/conditions.h"

#include "core/flow_state.h"
#include "core/forms/control_template.h"
#include "core/forms/options.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/ifr/value_bytes.h"
#include "core/variables/variable_cache.h"
#include "tests/core/forms/forms_fixture.h"

namespace ovi::bed {
namespace {

using ConditionsTest = FormsTest;
using enum ConditionResult;

const Expr kTrue = Expr::Boolean(true);
const Expr kFalse = Expr::Boolean(false);

TEST_F(ConditionsTest, NestedConditions) {
  driver.Show([](IfrBuilder& ifr) {
    ifr.Form(1, 0, [&] {
      ifr.GrayOutIf(kTrue, [&] { ifr.SuppressIf(kTrue, [&] { ifr.Text(1); }); });
      ifr.SuppressIf(kFalse, [&] {
        ifr.GrayOutIf(kTrue, [&] { ifr.Text(2); });
        // An empty scope that ends here must not reach the text after it, which stays shown.
        ifr.SuppressIf(kTrue, [] {});
        ifr.Text(3);
        ifr.Subtitle(0, [&] { ifr.DisableIf(kTrue, [&] { ifr.Text(4); }); });
      });
      ifr.GrayOutIf(kTrue, [&] {
        // The rule's false expression lies inside the scope but must not be taken for the scope's
        // condition.
        ifr.Rule(1, kFalse);
        ifr.Text(5);
      });
      // And has one operand instead of two, so the expression gives no result and the text is
      // shown.
      ifr.SuppressIf({IfrOpcode::True, IfrOpcode::And}, [&] { ifr.Text(6); });
      // Some drivers write an expression without a scope around it.
      ifr.Opcode(IfrOpcode::SuppressIf, {}, [&] {
        // Without a scope, the operators that open the block still make up the condition: not
        // false is true, so text 7 is suppressed.
        ifr.Opcode(IfrOpcode::False);
        ifr.Opcode(IfrOpcode::Not);
        ifr.Text(7);
      });
    });
    ifr.GrayOutIf(kTrue, [&] { ifr.Form(2, 0, [&] { ifr.Text(8); }); });
  });
  Build();

  const ConditionResult expected[] = {Suppressed, GrayedOut, Shown,      Suppressed,
                                      GrayedOut,  Shown,     Suppressed, GrayedOut};
  for (StringToken prompt = 1; prompt <= 8; ++prompt) {
    EXPECT_EQ(CheckControlCondition(Control(prompt)), expected[prompt - 1]) << prompt;
  }
}

TEST_F(ConditionsTest, AccessBitsReplaceTheConditions) {
  driver.ShowForm([](IfrBuilder& ifr) { ifr.SuppressIf(kTrue, [&] { ifr.Text(1); }); });
  Build();
  const auto result = [&](ControlAccess access, SystemAccessLevel level) {
    Control(1).access = access;
    const GrantedLevel granted(level);
    // The form suppresses this text, yet the access setting alone decides: Shown gives Shown.
    return CheckControlCondition(Control(1));
  };
  EXPECT_EQ(result(ControlAccess::GrayedForUser, SystemAccessLevel::User), GrayedOut);
  EXPECT_EQ(result(ControlAccess::HiddenFromUser, SystemAccessLevel::User), Suppressed);
  EXPECT_EQ(result(ControlAccess::Shown, SystemAccessLevel::User), Shown);
  EXPECT_EQ(result(ControlAccess::HiddenFromUser, SystemAccessLevel::Administrator), Shown);
}

TEST_F(ConditionsTest, ChecksShowTheirMessages) {
  const StringToken empty = driver.strings.Add(u"Give a name");
  const StringToken large = driver.strings.Add(u"Too large");
  driver.ShowForm([&](IfrBuilder& ifr) {
    ifr.String(At(1, 0), 0, 4, [&] {
      // Reads as the length of this question equals zero, which holds until the edit to "a".
      ifr.NoSubmitIf(empty, {IfrOpcode::This, IfrOpcode::Length, IfrOpcode::Zero, IfrOpcode::Equal});
    });
    ifr.Numeric(At(2, 8), {}, [&] {
      // Its expression is true but the check is disabled, so it must not bring up a box.
      ifr.DisableIf(kTrue, [&] { ifr.InconsistentIf(empty, kTrue); });
      ifr.DisableIf(kFalse, [&] {
        ifr.InconsistentIf(large, {IfrOpcode::This, Expr::Number(9), IfrOpcode::GreaterThan});
      });
    });
  });
  Build();

  EXPECT_TRUE(CheckNoSubmitIf());
  EXPECT_FALSE(CheckInconsistentIf(Page(1)));
  EXPECT_EQ(EditControlValue(Control(1), TextToValue(u"a", 2)), Status::Success);
  EXPECT_EQ(EditControlNumber(Control(2), 10), Status::Success);
  EXPECT_FALSE(CheckNoSubmitIf());
  EXPECT_TRUE(CheckInconsistentIf(Page(1)));
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"Submit error: Give a name", u"Inconsistency error: Too large"}));
}

TEST_F(ConditionsTest, OptionsFollowTheirConditions) {
  driver.ShowForm([](IfrBuilder& ifr) {
    ifr.Checkbox(At(1, 0));
    ifr.SuppressIf(kTrue, [&] {
      ifr.OneOf(At(2, 2), IfrType::Uint16, [&] {
        ifr.Option(11, 0x100);
        ifr.SuppressIf(Expr::Question(1), [&] { ifr.Option(12, 0x200); });
        ifr.Option(13, 0x300);
      });
    });
  });
  Build();

  // The question itself is suppressed, and its options are listed all the same. Setting the
  // checkbox to 1 takes out option 12.
  EXPECT_EQ(GetOneOfOptions(Control(2)).options.size(), 3u);
  EXPECT_EQ(EditControlNumber(Control(1), 1), Status::Success);
  EXPECT_EQ(GetOneOfOptions(Control(2)).options, (std::vector<OneOfOption>{{11, 0x100}, {13, 0x300}}));
  const OneOfOptions checkbox = GetOneOfOptions(Control(1));
  EXPECT_EQ(HiiText(checkbox.package, checkbox.options.back().text), u"Enabled");
}

TEST_F(ConditionsTest, ReadAndWriteExpressionsMapAQuestionOntoOtherStorage) {
  driver.stored[0] = 3;
  driver.Show([](IfrBuilder& ifr) {
    ifr.FormMap(1, {{0, efi::kStandardFormGuid}}, [&] {
      ifr.Numeric({.prompt = 1, .id = 1}, {}, [&] {
        // The store holds a tenth of what is shown: 3 reads as 30, and an edit to 70 writes 70 /
        // 10 = 7.
        ifr.Read({Expr::Get(kStore, 0, IfrType::Uint8), Expr::Number(10), IfrOpcode::Multiply});
        ifr.Write({IfrOpcode::This, Expr::Number(10), IfrOpcode::Divide, Expr::Set(kStore, 0, IfrType::Uint8)});
      });
      ifr.Numeric(At(2, 0), {});
    });
  });
  Build();

  CheckControlCondition(Control(1));
  EXPECT_EQ(Number(1), 30u);
  EXPECT_EQ(EditControlNumber(Control(1), 70), Status::Success);
  // Cleared after the edit, so the check at the end shows that reading the value again does not
  // count as a change.
  ClearSetupValueChanged();
  CheckControlCondition(Control(1));
  EXPECT_EQ(std::pair(Number(1), Number(2)), std::pair(uint64_t{70}, uint64_t{7}));
  EXPECT_FALSE(SetupValueChanged());
}

TEST_F(ConditionsTest, RepeatedControlsCompareWithTheirPosition) {
  const Guid counter = NumberedGuid(0x100 + ToPosition(VariableIndex::BootOptionCount));
  data.actions.push_back({.variable_guid = counter, .kind = ActionKind::BootEntry});
  driver.Show([&](IfrBuilder& ifr) {
    ifr.EfiVarstore(2, counter, "Fixed", 2, efi::kVariableVolatile);
    ifr.Form(1, 0, [&] {
      ifr.Numeric({.prompt = 1, .id = 1, .store = 2}, {.size = IfrType::Uint16});
      ifr.Checkbox(At(2, 0));
      ifr.GrayOutIf(Expr::Equals(2, 1), [&] {
        ifr.Text(3);
        // kRepeated is a placeholder in the form; a copy compares with its own position instead.
        // With a count of 2, copy 0 is shown and copy 2 is suppressed.
        ifr.SuppressIf(Expr::InList(1, {ControlTemplate::kRepeated}), [&] { ifr.Text(4); });
      });
    });
  });
  Build();
  EXPECT_EQ(EditControlNumber(Control(1), 2), Status::Success);

  // Grayed by a plain comparison with the checkbox, so it is no pattern for repeated controls.
  EXPECT_FALSE(FindConditionOpcode(Control(3)));
  const std::optional<ControlTemplate> pattern = FindConditionOpcode(Control(4));
  ASSERT_TRUE(pattern);
  EXPECT_EQ(std::tuple(pattern->variable, pattern->value, pattern->action->kind),
            std::tuple(VariableIndex::BootOptionCount, ControlTemplate::kRepeated, ActionKind::BootEntry));
  EXPECT_EQ(GetConditionCompareValue(CopyRepeatedControl(Control(4), 1)), 1);
  EXPECT_EQ(CheckControlCondition(CopyRepeatedControl(Control(4), 0)), Shown);
  EXPECT_EQ(CheckControlCondition(CopyRepeatedControl(Control(4), 2)), Suppressed);
}

}  // namespace
}  // namespace ovi::bed
