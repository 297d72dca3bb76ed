/*
 * Drives one edit field with keys and clicks, and checks what it shows and what its item hears. A
 * button below the field gives the focus somewhere to go, so an edit can end by leaving as well as
 * by Enter. Numbers and strings reach the item only when committed, while a password goes to it
 * key by key. Taking the reports also empties them, so a check covers only what came after the one
 * before.
 */
#include "gui/controls/button_control.h"
#include "gui/controls/edit_box_control.h"
#include "tests/gui/controls/control_fixture.h"

namespace ovi {
namespace {

using bed::Press;
using bed::Type;
using efi::ScanCode;
using namespace std::string_literals;

const Style kImmediate = {{Property::ImmediateCommit, true}};

class EditBoxTest : public ControlTest {
 protected:
  EditBoxControl& MakeField(const Binding& binding, const Style& more = {}) {
    EditBoxControl& field = Make<EditBoxControl>(Themed() + Box(20, 20, 200, 30) + more, binding);
    next_ = &Make<ButtonControl>(Box(20, 60, 100, 30));
    next_->SetCallback({});
    Focus(field);
    return field;
  }
  // Bounds are kept unsigned, so a negative end goes in as two's complement: -30 becomes 2^64 - 30
  // and must be read back by the signed type.
  EditBoxControl& MakeNumber(int64_t value, int64_t minimum, int64_t maximum, uint64_t step = 1,
                             const Style& more = kImmediate) {
    const NumericBounds bounds{static_cast<uint64_t>(minimum), static_cast<uint64_t>(maximum), step};
    return MakeField({ValueTypeCode::Int32, static_cast<uint64_t>(value), bounds}, more);
  }
  Reports TakeReportsButEdits() {
    Reports reports = TakeReports();
    std::erase(reports, "Edited");
    return reports;
  }

  ButtonControl* next_ = nullptr;
};

// The x is no digit and is ignored. Then 1 replaces the 10, 7 makes 17, and 9 is dropped since 179
// exceeds 20, hence two edits. Enter rounds down to 10 + 5 = 15.
TEST_F(EditBoxTest, FirstKeyReplacesTheNumberAndEnterSnapsItToTheStep) {
  EditBoxControl& field = MakeNumber(10, 10, 20, 5);
  Type(u"x");
  EXPECT_EQ(field.GetShownText(), u"10");
  TakeReports();
  Type(u"179");
  EXPECT_EQ(field.GetShownText(), u"17");
  Type(u"\r");
  EXPECT_EQ(TakeReports(), (Reports{"Edited", "Edited", "Commit 15"}));
  EXPECT_EQ(field.GetShownText(), u"15");
}

TEST_F(EditBoxTest, NumberOutOfRangeIsRefusedOnceHoweverTheEditEnds) {
  EditBoxControl& field = MakeNumber(15, 10, 20);
  const std::function<void()> kEndings[] = {[] { Type(u"\r"); }, [] { Press(ScanCode::Down); },
                                            [] { bed::Click(600, 600); }};
  for (const auto& end : kEndings) {
    Focus(field);
    Type(u"9");
    end();
    EXPECT_EQ(TakeReportsButEdits(), Reports{"RangeError"});
    EXPECT_EQ(field.GetShownText(), u"15");
  }
}

// The g is no digit, and a further 0 would make FF0, which is above 255.
TEST_F(EditBoxTest, HexadecimalTakesLettersInUpperCase) {
  EditBoxControl& field =
      MakeField({ValueTypeCode::Uint8, uint64_t{1}, NumericBounds{.maximum = 255, .base = DisplayBase::Hex}});
  Type(u"\bfgf0");
  EXPECT_EQ(field.GetShownText(), u"FF");
  Type(u"\r");
  EXPECT_EQ(TakeReportsButEdits(), Reports{"Commit 255"});
}

// The second minus has nowhere to go from -30, yet it commits again.
TEST_F(EditBoxTest, StepsCommitAtOnceAndStopAtTheEnds) {
  EditBoxControl& field = MakeNumber(-15, -30, 30, 15);
  Type(u"\r--+");
  EXPECT_EQ(TakeReportsButEdits(), (Reports{"Commit -15", "Commit -30", "Commit -30", "Commit -15"}));
  EXPECT_EQ(field.GetShownText(), u"-15");
}

TEST_F(EditBoxTest, WithoutImmediateCommitOnlyEnterCommits) {
  EditBoxControl& field = MakeNumber(1000, 0, 9000, 1000, {});
  Type(u"+");
  Press(ScanCode::Down);
  EXPECT_EQ(field.GetShownText(), u"2000");
  EXPECT_EQ(TakeReportsButEdits(), Reports{});
}

// Emptying the field is no edit to commit: the last committed 42 comes back.
TEST_F(EditBoxTest, LeavingCommitsAnEditButRestoresAnEmptiedField) {
  EditBoxControl& field = MakeNumber(5, 0, 99);
  Type(u"42");
  Press(ScanCode::Down);
  EXPECT_EQ(TakeReportsButEdits(), Reports{"Commit 42"});
  EXPECT_TRUE(next_->IsFocused());

  Focus(field);
  Type(u"\b\b");
  ClickOn(next_->GetView());
  EXPECT_EQ(field.GetShownText(), u"42");
  EXPECT_EQ(TakeReportsButEdits(), Reports{});
}

// Cutting 65535 to 99 would silently change a stored setting, so Enter reports the error and
// leaves the number.
TEST_F(EditBoxTest, StoredNumberBeyondTheRangeIsNeverCutToAnotherOne) {
  EditBoxControl& field = MakeNumber(65535, 0, 99);
  Type(u"\r");
  EXPECT_EQ(TakeReports(), Reports{"RangeError"});
  EXPECT_EQ(field.GetShownText(), u"65535");
}

// Six characters fit, so E and F are dropped. The backspaces then leave fewer than the two
// required, and Enter restores the committed text.
TEST_F(EditBoxTest, StringKeepsWithinItsLengths) {
  EditBoxControl& field = MakeField({ValueTypeCode::String, u"ab"s, TextBounds{2, 6}});
  Type(u" c+dEF\r");
  EXPECT_EQ(TakeReportsButEdits(), Reports{"Commit ab c+d"});
  Type(u"\b\b\b\b\b\r");
  EXPECT_EQ(TakeReports(), Reports{"Edited"});
  EXPECT_EQ(field.GetShownText(), u"ab c+d");

  // Without a value the field takes neither text nor Enter.
  field.SetValue({});
  Type(u"x\r");
  EXPECT_EQ(field.GetShownText(), u"");
  EXPECT_EQ(TakeReports(), Reports{});
}

TEST_F(EditBoxTest, EndOfALongTextStaysInSightWhileTyping) {
  const std::u16string long_text = u"start" + std::u16string(40, u'w');
  EditBoxControl& field = MakeField({ValueTypeCode::String, long_text, TextBounds{0, 64}});
  Type(u"end");
  EXPECT_TRUE(field.GetShownText().starts_with(u"ww") && field.GetShownText().ends_with(u"end"));
  Type(u"\r");
  EXPECT_EQ(field.GetShownText(), long_text + u"end");
}

// The direction is set before the commit and cleared after it, so the item can read it while it
// handles the unchanged text.
TEST_F(EditBoxTest, StepKeysOnAnImmediateStringAskTheDriverToStep) {
  MakeField({ValueTypeCode::String, u"Auto"s, TextBounds{0, 8}}, kImmediate);
  Type(u"+-");
  EXPECT_EQ(TakeReports(), (Reports{"Step 1", "Commit Auto", "Step 0", "Step 2", "Commit Auto", "Step 0"}));
}

TEST_F(EditBoxTest, PasswordGoesToTheItemKeyByKeyAndIsNeverShown) {
  EditBoxControl& field = MakeField({ValueTypeCode::Password, u""s, TextBounds{0, 3}});
  item_ = [](ItemControl&, ItemReport& report) {
    // The item answers through the report itself. The key has been noted by then, so the refused x
    // still appears as Key 120.
    if (report.value == ItemValue(uint64_t{'x'})) report.value = uint64_t{EditBoxControl::kRefusedCharacter};
  };
  // With x refused, a, + and 1 fill the three places; 2 is not even reported, and the backspace
  // takes the 1 away.
  Type(u"ax+12\b");
  EXPECT_EQ(field.GetShownText(), u"**");
  EXPECT_EQ(TakeReportsButEdits(), (Reports{"Key 97", "Key 120", "Key 43", "Key 49", "Erase 8"}));
  Type(u"\r");
  EXPECT_EQ(TakeReports(), Reports{});
  EXPECT_TRUE(next_->IsFocused());

  field.ApplyProperties({{Property::CommitPassword, true}});
  Focus(field);
  Type(u"\r");
  EXPECT_EQ(TakeReports(), Reports{"Commit a+"});
}

TEST_F(EditBoxTest, ClickOpensTheInputPanelUntilTheEditEnds) {
  EditBoxControl& field = MakeNumber(5, 0, 99);
  ClickOn(field.GetView());
  EXPECT_EQ(panel_mode_, Mode::Decimal);
  Type(u"\r");
  EXPECT_FALSE(panel_mode_);

  // Binding the same control anew must also change the mode in which the panel opens.
  Bind(field, {}, {ValueTypeCode::String, u"a"s, TextBounds{0, 8}});
  ClickOn(field.GetView());
  EXPECT_EQ(panel_mode_, Mode::Text);
  Press(ScanCode::Down);
  EXPECT_FALSE(panel_mode_);
}

}  // namespace
}  // namespace ovi
