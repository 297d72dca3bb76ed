#include "base/bytes.h"
#include "core/languages.h"
#include "core/variables/variable_cache.h"
#include "gui/frontend/run/boot_from_setup.h"
#include "gui/frontend/run/edited_boot_order.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/shell.h"
#include "tests/gui/frontend/plain_setup.h"

namespace ovi::bed {
namespace {

using enum ConfirmAction;

struct Leaving {
  const char* name;
  std::vector<ConfirmAction> actions;
  bool saved;
  bool resets;
};

class LeavingTest : public PlainSetupTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, StoresAndResetsAsTheQuestionSays) {
  EnterSample();
  Choose(u"Fan", u"High");
  for (const ConfirmAction action : GetParam().actions) CarryOut(action);
  EXPECT_EQ(Boots(), !GetParam().resets);
  EXPECT_EQ(ResetSeen(), GetParam().resets ? std::optional(efi::ResetType::Cold) : std::nullopt);
  EXPECT_EQ(forms_.Stored()[kFan], GetParam().saved ? 2 : 0);
}

// The edited question needs a reset.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest,
                         testing::Values(Leaving{"SaveAndExit", {SaveAndExit}, true, true},
                                         Leaving{"SaveAndReset", {SaveAndReset}, true, true},
                                         Leaving{"Exit", {ExitWithoutSaving}, false, false},
                                         Leaving{"Reset", {ResetWithoutSaving}, false, true},
                                         Leaving{"SaveThenExit", {Save, ExitWithoutSaving}, true, true},
                                         Leaving{"DiscardThenSave", {PreviousValues, SaveAndExit}, false, false}),
                         [](const auto& way) { return way.param.name; });

// Notes the events of the run.
struct Listener : RunComponent {
  static inline std::string heard;

  using RunComponent::RunComponent;
  void OnSaving() override { heard += "saving "; }
  void OnSaved() override { heard += "saved "; }
};

class ConfirmActionsTest : public PlainSetupTest {
 protected:
  // The options are numbered 0 (the system drive), 1 and 2.
  void EnterWithThreeDrives() {
    for (const char* name : {"first", "second"}) Drive::Attach().Put(kDefaultLoader, OperatingSystem(name));
    EnterSample();
    ASSERT_EQ(StoredOrder(), (ItemOrder{0, 1, 2}));
  }

  static ItemOrder StoredOrder() { return ElementsOf<uint16_t>(*ReadVariable(efi::kBootOrderVariable)); }
};

TEST_F(ConfirmActionsTest, ARefusedSaveSaysWhyAndLosesNoEdit) {
  EnterForm([&](board::IfrBuilder& ifr) {
    const board::QuestionSpec fan = forms_.Question(u"Fan", kFan);
    forms_.Level(ifr, fan, [&] { ifr.NoSubmitIf(forms_.Text(u"Too loud"), board::Expr::Equals(fan.id, 2)); });
  });
  The<Listener>();
  Choose(u"Fan", u"High");
  for (const ConfirmAction action : {SaveAndReset, Save}) {
    CarryOut(action);
    EXPECT_TRUE(Shows(u"Too loud"));
    PressEnter();
    EXPECT_EQ(ValueBeside(u"Fan"), u"High");
  }
  EXPECT_EQ(Listener::heard, "saving ");

  Choose(u"Fan", u"Low");
  CarryOut(SaveAndExit);
  EXPECT_TRUE(Boots());
  EXPECT_EQ(forms_.Stored()[kFan], 1);
  EXPECT_EQ(Listener::heard, "saving saving saved ");
}

TEST_F(ConfirmActionsTest, AFailedSaveCanBeTriedAgain) {
  EnterSample();
  Choose(u"Fan", u"High");
  FailCall(Call::RouteConfig, Status::DeviceError, {.times = SIZE_MAX});
  CarryOut(SaveAndReset);
  EXPECT_TRUE(ShowsPart(u"The settings of Sample could not be stored"));
  PressEnter();

  StopFailing();
  CarryOut(SaveAndReset);
  EXPECT_TRUE(ResetSeen());
  EXPECT_EQ(forms_.Stored()[kFan], 2);
}

TEST_F(ConfirmActionsTest, ReplacedValuesAreShownAtOnce) {
  forms_.SetStored(kFan, Bytes{2});
  EnterForm([&](board::IfrBuilder& ifr) { forms_.Level(ifr, forms_.Question(u"Fan", kFan), [&] { ifr.Default(1); }); });
  Choose(u"Fan", u"Off");
  CarryOut(SaveUserDefaults);

  const std::pair<ConfirmAction, const char16_t*> steps[] = {
      {OptimizedDefaults, u"Low"}, {PreviousValues, u"High"}, {RestoreUserDefaults, u"Off"}};
  for (const auto& [action, value] : steps) {
    CarryOut(action);
    EXPECT_EQ(ValueBeside(u"Fan"), value);
    EXPECT_EQ(FocusedPrompt(), u"Fan");
  }
}

TEST_F(ConfirmActionsTest, ADiscardGoesBackToTheLanguageLastSaved) {
  EnterSample();
  GoTo(FormId::Main);
  Choose(u"System Language", u"Deutsch");
  Press(efi::ScanCode::F2);
  EXPECT_TRUE(Shows(u"Abbrechen"));
  PressEnter();
  EXPECT_EQ(ValueBeside(u"System Language"), u"English");

  Choose(u"System Language", u"Deutsch");
  CarryOut(Save);
  CarryOut(DiscardAndLeave);
  EXPECT_EQ(CurrentLanguage(), "de-DE");
  EXPECT_EQ(StoredLanguage(), "de-DE");
}

TEST_F(ConfirmActionsTest, SavingUserDefaultsKeepsTheLanguage) {
  EnterSample();
  GoTo(FormId::Main);
  Choose(u"System Language", u"Deutsch");
  CarryOut(SaveUserDefaults);
  CarryOut(DiscardAndLeave);
  EXPECT_EQ(CurrentLanguage(), "de-DE");
  EXPECT_EQ(StoredLanguage(), "de-DE");
}

TEST_F(ConfirmActionsTest, AWrittenBootOrderSurvivesALaterSave) {
  EnterWithThreeDrives();
  // As from a list that does not show option 1.
  The<EditedBootOrder>().Set({2, 0});
  CarryOut(WriteBootOrder);
  EXPECT_EQ(StoredOrder(), (ItemOrder{2, 1, 0}));

  ClickText(u"Setup");
  CarryOut(SaveAndExit);
  EXPECT_TRUE(Boots("second"));
}

TEST_F(ConfirmActionsTest, F10OnAnotherPageLeavesItsDraggedOrderToBeWritten) {
  EnterWithThreeDrives();
  CarryOut(DiscardAndLeave);
  The<EditedBootOrder>().Set({2, 1, 0});
  Press(efi::ScanCode::F10);
  CarryOut(WriteBootOrder);
  EXPECT_EQ(StoredOrder(), (ItemOrder{2, 1, 0}));
}

TEST_F(ConfirmActionsTest, AnOldDragNeverOverwritesLaterValues) {
  EnterWithThreeDrives();
  The<EditedBootOrder>().Set({2, 1, 0});
  CarryOut(PreviousValues);
  Press(efi::ScanCode::F10);
  EXPECT_EQ(ElementsOf<uint16_t>(CurrentValues().Value(VariableIndex::BootOrder)), (ItemOrder{0, 1, 2}));

  The<EditedBootOrder>().Set({1, 0, 2});
  TheRun().Announce(&RunComponent::OnSaving);
  EXPECT_EQ(VarSetNumber(VariableIndex::BootOrder, 0, sizeof(uint16_t), 2), Status::Success);
  CarryOut(SaveAndExit);
  EXPECT_EQ(StoredOrder().front(), 2);
}

TEST_F(ConfirmActionsTest, TheLinksOfTheExitFormAskTheirQuestions) {
  EnterSample();
  GoTo(FormId::Exit);
  const std::pair<const char16_t*, const char16_t*> links[] = {
      {u"Load Optimized Defaults", u"Load Optimized Defaults?"},
      {u"Discard Changes & Exit", u"Quit without saving?"},
      {u"Save Changes", u"Save configuration?"},
      {u"Restore User Defaults", u"Restore User Defaults?"}};
  for (const auto& [link, question] : links) {
    ClickText(link);
    EXPECT_TRUE(Shows(question));
    Press(efi::ScanCode::Escape);
    EXPECT_EQ(FocusedText(), link);
  }
}

TEST_F(ConfirmActionsTest, AnUnnamedActionStartsTheShellOrElseALoader) {
  RemoveVolumeFile(efi::kBuiltInShellFile);
  EnterSample();
  WithinSetup([] { Confirm(TheRun(), message_box::kSave, ConfirmAction{11}); });
  PressEnter();
  EXPECT_TRUE(Boots());
}

}  // namespace
}  // namespace ovi::bed
