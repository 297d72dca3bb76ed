// Editing, resetting and saving BootOrder, and deleting options.
#include "boot/option_deletion.h"
#include "boot/order_edits.h"
#include "boot/order_questions.h"
#include "boot/order_variables.h"
#include "core/announcements.h"
#include "core/exit_commands.h"
#include "core/hii_strings.h"
#include "core/languages.h"
#include "resources/strings/boot.h"
#include "tests/bed/faults.h"
#include "tests/boot/load_options_fixture.h"
#include "tests/boot/post_fixture.h"

namespace ovi {
namespace {

// X marks a place that is switched off. Choosing an entry that is listed elsewhere swaps the two:
// 3 at place 0 of {1, 2, 3} gives {3, 2, 1}. Choosing X at place 0 drops 1 and closes the gap, {2,
// 3, X}. An entry chosen beyond the enabled ones moves up to them, so {1, X, X} with 3 at place 2
// becomes {1, 3, X}.
TEST(EditOrder, KeepsTheEnabledEntriesInFront) {
  constexpr uint16_t X = 99;
  const struct {
    OptionOrder before;
    size_t position;
    uint16_t chosen;
    OptionOrder after;
  } cases[] = {
      {{1, 2, 3}, 1, 2, {1, 2, 3}},       {{1, 2, 3}, 0, 3, {3, 2, 1}}, {{1, 2, 3}, 0, X, {2, 3, X}},
      {{1, 2, X}, 0, 3, {3, 2, X}},       {{1, X, X}, 2, 3, {1, 3, X}}, {{1, 2, 3, X}, 3, 1, {2, 3, 1, X}},
      {{1, X, 2, 3}, 1, 2, {1, X, 3, 2}}, {{1, 2, 3}, 3, 1, {1, 2, 3}},
  };
  // The binding copies the row, so EditOrder can change the order in place while the table stays
  // const. Just the last row has a position equal to the size, where the call returns false and
  // leaves the list alone.
  for (auto [order, position, chosen, after] : cases) {
    EXPECT_EQ(EditOrder(order, position, chosen, X), position < order.size());
    EXPECT_EQ(order, after);
  }
}

class OrdersTest : public LoadOptionsTest {
 protected:
  // The variables are written before the driver starts. Option 3 is in the stored order but
  // inactive, so after Load the cached order reads {2, 1, kOff, 4}, with hidden option 4 keeping
  // its own number.
  OrdersTest() {
    PutLoader(1, "one");
    PutLoader(2, "two");
    PutLoader(3, "three", kInactive);
    PutLoader(4, "hidden", efi::LoadOptionFlag::Hidden);
    PutOrder({2, 1, 3, 4});
    StartDriver();
  }

  static Status ChooseAt(size_t place, uint16_t number) { return Choose(VariableIndex::BootOrder, 2 * place, number); }
  static Status Save() { return TheOrderVariables().Save(VariableIndex::BootOrder); }
  static bool Exists(uint16_t number) {
    return !!ReadVariable({BootOptions().VariableNameOf(number), efi::kGlobalVariableGuid});
  }

  // The deletion shows a message and waits for Enter, so it runs in the background while the test
  // presses the key. It changes the cached order and leaves the variable in NVRAM until a save.
  static void Delete(uint16_t number) {
    bed::Start([number] { EXPECT_EQ(DeleteBootOption(number), Status::Success); });
    EXPECT_TRUE(bed::ConsoleShows(u"Boot Option Deleted Successfully"));
    bed::Press(efi::kCharEnter);
    EXPECT_TRUE(bed::RunToEnd());
  }
};

TEST_F(OrdersTest, SaveSwitchesOptionsToMatchTheOrderAndAnnouncesOnce) {
  Load();
  const auto& changes = bed::WatchAnnouncements({announcement::kBootOrderChanged});
  // From {2, 1, kOff, 4} this gives {2, 1, 3, 4}, and switching place 0 off then leaves {1, 3, 4,
  // kOff}.
  ASSERT_EQ(ChooseAt(2, 3), Status::Success);
  ASSERT_EQ(ChooseAt(0, kOff), Status::Success);
  // No option has number 77, and place 4 is one past the four entries. Both are refused, and the
  // saved order below shows no trace of them.
  EXPECT_EQ(ChooseAt(0, 77), Status::InvalidParameter);
  EXPECT_EQ(ChooseAt(4, 1), Status::InvalidParameter);
  EXPECT_EQ(SaveSetupValues(), Status::Success);
  EXPECT_EQ(SaveSetupValues(), Status::Success);
  // The option that was switched off keeps a place in BootOrder: 2 is stored where the cache has
  // kOff. The second save finds nothing changed, so the announcement count stays at one.
  EXPECT_EQ(Stored(), (OptionOrder{1, 3, 4, 2}));
  EXPECT_EQ(changes.size(), 1u);

  Load();
  // Option 2 is now inactive and reads back as kOff, ahead of the hidden option.
  EXPECT_EQ(Cached(), (OptionOrder{1, 3, kOff, 4}));
}

TEST_F(OrdersTest, SaveWithoutEditsOrWithoutTheWholeListChangesNothing) {
  const auto before = bed::NvramContents();
  // Nothing is loaded yet at this first save. It must succeed without writing, or it would store
  // an order made from an empty list.
  EXPECT_EQ(Save(), Status::Success);
  EXPECT_EQ(bed::NvramContents(), before);
  Load();
  EXPECT_EQ(Save(), Status::Success);
  EXPECT_EQ(bed::NvramContents(), before);
}

TEST_F(OrdersTest, EachFailedWriteIsReportedAndASecondSaveMakesUpForIt) {
  // This save has at least three variables to write, as the order changes, 3 is switched on and 2
  // is switched off. The skip count moves the failure from the first write to the third, and the
  // loop starts by putting back what the round before it changed.
  for (size_t failing = 0; failing < 3; ++failing) {
    PutLoader(2, "two");
    PutLoader(3, "three", kInactive);
    PutOrder({2, 1, 3, 4});
    Load();
    EXPECT_EQ(ChooseAt(0, 3), Status::Success);
    bed::FailCall(bed::Call::SetVariable, Status::DeviceError, {.skip = failing});
    EXPECT_EQ(Save(), Status::DeviceError) << failing;
    // A failed save leaves the edit in the cache, which is what the second save works from.
    EXPECT_EQ(Cached(), (OptionOrder{3, 1, kOff, 4}));
    EXPECT_EQ(Save(), Status::Success);
    Load();
    EXPECT_EQ(Stored(), (OptionOrder{3, 1, 2, 4}));
    EXPECT_FALSE(BootOptionFindByNumber(2)->active());
  }
}

TEST_F(OrdersTest, AnOptionThatPostCouldNotAddToTheStoredOrderIsNotSwitchedOffByASave) {
  PutLoader(5, "new");
  // The failure is armed after option 5 is stored, so it hits the write in Load that would add 5
  // to BootOrder. Load itself still succeeds.
  bed::FailCall(bed::Call::SetVariable, Status::OutOfResources);
  Load();
  ASSERT_EQ(Stored(), (OptionOrder{2, 1, 3, 4}));
  EXPECT_EQ(Save(), Status::Success);
  Load();
  // Option 5 is missing from the stored order but active. Had the save taken the missing number
  // for a choice, 5 would be inactive now and show as a second kOff.
  EXPECT_EQ(Cached(), (OptionOrder{2, 1, 5, kOff, 4}));
}

TEST_F(OrdersTest, DefaultOrderIsFittedToTheOptionsThatExist) {
  Load();
  const auto fitted = [](const OptionOrder& default_order) {
    TheOrderVariables().LoadDefault(VariableIndex::BootOrder, BytesOfElements(default_order));
    return Cached();
  };
  // Options 9, 8, 7 and 6 don't exist and the second 2 is a duplicate, which leaves {2}. The
  // enabled options 1 and 4 follow, and inactive option 3 takes the last place as kOff.
  EXPECT_EQ(fitted({9, 2, 2, 8, 7, 6}), (OptionOrder{2, 1, 4, kOff}));
  // A default that names option 3 brings it in, inactive or not. The options it leaves out, 2 and
  // 4, are added behind.
  EXPECT_EQ(fitted({3, 1}), (OptionOrder{3, 1, 2, 4}));
}

TEST_F(OrdersTest, DeletedOptionsLoseTheirVariablesAtTheSave) {
  Load();
  // An unknown number is refused without a message to answer, so this call needs no background
  // run.
  EXPECT_EQ(DeleteBootOption(9), Status::NotFound);
  Delete(2);
  Delete(3);
  // Both places go, that of option 2 and the kOff that stood for option 3, and the count shrinks
  // with them.
  EXPECT_EQ(Cached(), (OptionOrder{1, 4}));
  EXPECT_EQ(VarGetNumber(VariableIndex::BootOptionCount, 0, 2).value_or(0), 2u);
  EXPECT_TRUE(Exists(2));

  EXPECT_EQ(SaveSetupValues(), Status::Success);
  EXPECT_FALSE(Exists(2) || Exists(3));
  EXPECT_EQ(Stored(), (OptionOrder{1, 4}));
}

TEST_F(OrdersTest, DiscardBringsADeletedOptionBack) {
  Load();
  Delete(3);
  Delete(1);
  EXPECT_EQ(ExitDiscardChanges(), Status::Success);
  // The order is back as it was loaded, and the save after it must not carry out the dropped
  // deletions.
  EXPECT_EQ(Cached(), (OptionOrder{2, 1, kOff, 4}));
  EXPECT_EQ(SaveSetupValues(), Status::Success);
  EXPECT_TRUE(Exists(1) && Exists(3));
  // The option list doesn't follow the boot order, which starts with 2. Option 1 was deleted last
  // and is back at the front, not appended.
  EXPECT_EQ(BootOptions()[0].number, 1);
}

TEST_F(OrdersTest, OrderQuestionOffersEveryOptionUnderIdsThatStay) {
  Load();
  const auto build = [] {
    ControlRecord control{.handle = DriverHiiHandle()};
    BootOrderQuestionBuildOptions(control, 2);
    // Place 2 in an order of two-byte entries lies at offset 4.
    EXPECT_EQ(control.var_offset, 4);
    return *control.generated_options;
  };
  const std::vector<OneOfOption> options = build();
  // Four options, the inactive and the hidden one included, and the Disabled choice behind them.
  // The value of a choice is the option number.
  ASSERT_EQ(options.size(), 5u);
  EXPECT_EQ(OwnText(options[1].text), u"two");
  EXPECT_EQ(options[1].value, 2u);
  EXPECT_EQ(OwnText(options[4].text), u"Disabled");
  EXPECT_EQ(options[4].value, kOff);

  BootOptionFindByNumber(2)->description = u"renamed";
  // The rebuild writes the new description under the string id it already has. The choices compare
  // equal, and the copy from the first build shows the new text.
  EXPECT_EQ(build(), options);
  EXPECT_EQ(OwnText(options[1].text), u"renamed");
}

TEST_F(OrdersTest, LanguageQuestionNamesEachLanguageInItself) {
  ControlRecord control{.handle = DriverHiiHandle(), .prompt = StringId::EnterSetup};
  LanguageQuestionBuildOptions(control);
  ASSERT_EQ(control.generated_options->size(), Languages().size());
  const OneOfOption french = (*control.generated_options)[1];
  EXPECT_EQ(OwnText(french.text), u"Français");
  // The value is the index into Languages(), not a string id.
  EXPECT_EQ(french.value, 1u);
  EXPECT_EQ(OwnText(control.prompt), u"Enter Setup");
}

// Each build of the question used to write every name in every language again, which took most of the start form's
// time on a board.
TEST_F(OrdersTest, LanguageQuestionRewritesOnlyANameThatChanged) {
  ControlRecord control{.handle = DriverHiiHandle(), .prompt = StringId::EnterSetup};
  LanguageQuestionBuildOptions(control);
  const size_t writes = bed::CallCount(bed::Call::SetString);
  // The handle is set back before the rebuild, while the prompt stays as the first build left it.
  control.handle = DriverHiiHandle();
  LanguageQuestionBuildOptions(control);
  EXPECT_EQ(bed::CallCount(bed::Call::SetString), writes);

  const LanguageEntry& french = Languages()[1];
  // Spoils one name in the current language, so the next build has exactly one string to put
  // right.
  ASSERT_NE(HiiSetOrAddString(DriverHiiHandle(), french.name_id, CurrentLanguage(), u"Französisch"), kNoString);
  const size_t after_edit = bed::CallCount(bed::Call::SetString);
  control.handle = DriverHiiHandle();
  LanguageQuestionBuildOptions(control);
  EXPECT_EQ(bed::CallCount(bed::Call::SetString), after_edit + 1);
  EXPECT_EQ(OwnText(french.name_id), u"Français");
}

// The prompt and help are copied in the current language. Written in each of the driver's nine languages, the copies
// took most of the start form's time on a board; one copy in English reads the same in all of them.
TEST_F(OrdersTest, LanguageQuestionCopiesItsTextsOnceForEveryLanguage) {
  constexpr uint16_t kQuestion = 0x4C51;
  const auto build = [] {
    ControlRecord control{.handle = DriverHiiHandle(),
                          .question_id = kQuestion,
                          .prompt = StringId::EnterSetup,
                          .help = StringId::UsbDevice};
    LanguageQuestionBuildOptions(control);
    return control;
  };
  const auto reads_everywhere = [](StringToken id, std::u16string_view text) {
    for (const LanguageEntry& language : Languages()) {
      EXPECT_EQ(HiiGetStringForLanguage(DriverHiiHandle(), id, language.code), text) << language.code;
    }
  };

  const size_t writes = bed::CallCount(bed::Call::SetString);
  const ControlRecord english = build();
  // One write for the prompt and one for the help. The language names add none.
  EXPECT_EQ(bed::CallCount(bed::Call::SetString), writes + 2);
  reads_everywhere(english.prompt, u"Enter Setup");
  reads_everywhere(english.help, u"USB");

  SetCurrentLanguage("fr-FR");
  const size_t french_writes = bed::CallCount(bed::Call::SetString);
  const ControlRecord french = build();
  // The prompt has a new text in French and takes the single write, so the help isn't written
  // again. The copy keeps its id, and its French text has to replace the English one under all the
  // language codes.
  EXPECT_EQ(bed::CallCount(bed::Call::SetString), french_writes + 1);
  EXPECT_EQ(french.prompt, english.prompt);
  reads_everywhere(french.prompt, u"Ouvrir la configuration");
}

}  // namespace
}  // namespace ovi
