#include "base/bytes.h"
#include "core/exit_commands.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "gui/frontend/rows/repeated_questions.h"
#include "platform/board/ext_protocol.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/legacy_bios.h"
#include "tests/gui/frontend/plain_setup.h"

namespace ovi::bed {
namespace {

using board::Expr;
using board::IfrBuilder;
using efi::IfrType;
using efi::ScanCode;

constexpr uint8_t kCallback = efi::IfrQuestion::kCallback;
constexpr uint16_t kSecondForm = 2;

class RowsTest : public PlainSetupTest {
 protected:
  template <typename Value>
  Value Saved(size_t offset) {
    return *ReadAt<Value>(forms_.Stored(), offset);
  }

  void WriteSecondForm(IfrBuilder& ifr) {
    ifr.Form(kSecondForm, forms_.Text(u"Details"), [&] { ifr.Checkbox(forms_.Question(u"Detail", 60)); });
  }

  void WriteEveryKind(IfrBuilder& ifr) {
    ifr.Subtitle(forms_.Text(u"Cooling"));
    ifr.Text(forms_.Text(u"Model"), 0, forms_.Text(u"F-140"));
    forms_.Level(ifr, forms_.Question(u"Fan", 0));
    ifr.Checkbox(forms_.Question(u"Pump", 1));
    ifr.Numeric(forms_.Question(u"Address", 2),
                {.max = 0xF000, .step = 0x100, .size = IfrType::Uint16, .display = efi::IfrDisplay::Hexadecimal});
    ifr.Numeric(forms_.Question(u"Offset", 4), {.min = 0xF6, .max = 10, .display = efi::IfrDisplay::SignedDecimal});
    ifr.String(forms_.Question(u"Name", 8), 0, 4);
    ifr.Text(forms_.Text(u":--:"));
    ifr.Date(forms_.Question(u"Service date", 16), efi::IfrClockStorage::Varstore);
    ifr.GrayOutIf(Expr::Boolean(true), [&] { forms_.Level(ifr, forms_.Question(u"Lights", 20)); });
    ifr.Password(forms_.Question(u"Password", 24), 0, 4);
    ifr.Ref({.prompt = forms_.Text(u"More"), .id = 100}, {.form = kSecondForm});
  }

  void EnterEveryKind() {
    forms_.SetStored(16, Bytes{0xE8, 0x07, 3, 5});
    EnterForm([&](IfrBuilder& ifr) { WriteEveryKind(ifr); }, [&](IfrBuilder& ifr) { WriteSecondForm(ifr); });
  }
};

TEST_F(RowsTest, EveryKindOfQuestionIsEditedWithTheKeyboard) {
  EnterEveryKind();
  EXPECT_TRUE(ScreenMatches("form_rows"));
  EXPECT_TRUE(Shows(u"About Fan"));

  Press(u'+');
  MoveFocusTo(u"Pump");
  PressEnter();
  MoveFocusTo(u"Address");
  Type(u"++\r");
  MoveFocusTo(u"Offset");
  Type(u"--\r");
  Enter(u"Name", u"a-cdef");
  MoveFocusTo(u"Service date");
  PressEnter();
  Press(ScanCode::Up);
  PressEnter();
  EXPECT_EQ(ValueBeside(u"Offset"), u"-2");
  EXPECT_EQ(ValueBeside(u"Name"), u"a-cd");
  Press(ScanCode::Down);
  EXPECT_EQ(FocusedPrompt(), u"Password");

  const size_t clock_writes = CallCount(Call::SetTime);
  CarryOut(ConfirmAction::Save);
  EXPECT_EQ(Saved<uint8_t>(0), 1);
  EXPECT_EQ(Saved<uint8_t>(1), 1);
  EXPECT_EQ(Saved<uint16_t>(2), 0x200);
  EXPECT_EQ(Saved<int8_t>(4), -2);
  EXPECT_EQ(Utf16InField(Slice(forms_.Stored(), 8, 8)), u"a-cd");
  EXPECT_NE(Saved<uint32_t>(16), 0x050307E8u);
  EXPECT_EQ(clock_writes, 0u);
  EXPECT_FALSE(ResetRequested());
}

TEST_F(RowsTest, ThePointerFocusesARowByItsPromptAndFollowsLinks) {
  EnterEveryKind();
  ClickText(u"Name");
  EXPECT_EQ(FocusedPrompt(), u"Name");
  ClickText(u"Lights");
  EXPECT_EQ(FocusedPrompt(), u"Name");
  ClickText(u"More");
  EXPECT_TRUE(ShowsPart(u"Sample\\Details"));
  EXPECT_EQ(FocusedPrompt(), u"Detail");
}

TEST_F(RowsTest, ConditionsHideAndGrayRowsAtOnce) {
  EnterForm([&](IfrBuilder& ifr) {
    const board::QuestionSpec fan = forms_.Question(u"Fan", 0);
    forms_.Level(ifr, fan);
    ifr.SuppressIf(Expr::Equals(fan.id, 0), [&] { forms_.Level(ifr, forms_.Question(u"Hidden when off", 1)); });
    ifr.GrayOutIf(Expr::Equals(fan.id, 1), [&] { forms_.Level(ifr, forms_.Question(u"Gray when low", 2)); });
    forms_.Level(ifr, forms_.Question(u"Locked", 3, efi::IfrQuestion::kReadOnly));
    forms_.Level(ifr, forms_.Question(u"Last", 4));
  });
  const auto stops = [] {
    Texts prompts;
    while (FocusedPrompt() != u"Last") Press(ScanCode::Down), prompts.push_back(FocusedPrompt());
    Press(ScanCode::Home);
    return prompts;
  };
  EXPECT_FALSE(Shows(u"Hidden when off"));
  EXPECT_EQ(stops(), (Texts{u"Gray when low", u"Last"}));
  Press(u'+');
  EXPECT_TRUE(Shows(u"Gray when low"));
  EXPECT_EQ(stops(), (Texts{u"Hidden when off", u"Last"}));
  Press(u'-');
  EXPECT_FALSE(Shows(u"Hidden when off"));
}

TEST_F(RowsTest, ARefusedValueSaysSoAndTheOldOneStands) {
  forms_.on_callback = [](const SampleForms::Call& call) {
    return call.action == efi::CallbackAction::Changing ? Status::AccessDenied : Status::Unsupported;
  };
  EnterForm([&](IfrBuilder& ifr) {
    forms_.Level(ifr, forms_.Question(u"Fan", 0, kCallback | efi::IfrQuestion::kResetRequired));
    ifr.Numeric(forms_.Question(u"Duty", 1, kCallback), {.max = 100});
  });
  Choose(u"Fan", u"High");
  EXPECT_TRUE(Shows(u"This value was not accepted."));
  PressEnter();
  EXPECT_EQ(ValueBeside(u"Fan"), u"Off");

  for (const auto& [typed, message] : {std::pair(u"50", u"not accepted"), {u"101", u"Invalid Input Range"}}) {
    Enter(u"Duty", typed);
    EXPECT_TRUE(ShowsPart(message));
    PressEnter();
    EXPECT_EQ(FocusedText(), u"0");
  }
  CarryOut(ConfirmAction::SaveAndExit);
  EXPECT_TRUE(Boots());
  EXPECT_EQ(Saved<uint16_t>(0), 0);
}

TEST_F(RowsTest, AHotKeyFindsTheTypedValueStoredOrRefused) {
  EnterForm([&](IfrBuilder& ifr) { ifr.Numeric(forms_.Question(u"Duty", 0), {.max = 100}); });
  uint8_t seen = 0;
  TheRun().hot_keys().Add(ScanCode::F6, [&] { seen = FindVariableBuffer(u"Sample", SampleForms::kGuid)[0]; });
  Type(u"42");
  Press(ScanCode::F6);
  EXPECT_EQ(seen, 42);

  Type(u"999");
  Press(ScanCode::F5);
  EXPECT_TRUE(Shows(u"Invalid Input Range"));
  PressEnter();
  EXPECT_TRUE(Shows(u"Load Optimized Defaults?"));
}

TEST_F(RowsTest, AValueThatIsNoOptionIsMendedInItsFullWidth) {
  forms_.SetStored(0, Bytes(8, 0xEE));
  EnterForm([&](IfrBuilder& ifr) {
    const auto options = [&](uint8_t flags_of_large) {
      ifr.Option(forms_.Text(u"Large"), 0x70000, flags_of_large);
      ifr.Option(forms_.Text(u"Small"), 0x20000);
    };
    ifr.OneOf(forms_.Question(u"With default", 0), IfrType::Uint32, [&] { options(efi::IfrOneOfOption::kDefault); });
    ifr.OneOf(forms_.Question(u"Without", 4), IfrType::Uint32, [&] { options(0); });
  });
  EXPECT_EQ(ValueBeside(u"Without"), u"Small");
  CarryOut(ConfirmAction::Save);
  EXPECT_EQ(Saved<uint32_t>(0), 0x70000u);
  EXPECT_EQ(Saved<uint32_t>(4), 0x20000u);
}

TEST_F(RowsTest, AListOfMoreThan255OptionsKeepsThemAll) {
  forms_.SetStored(0, BytesOf(uint16_t{299}));
  EnterForm([&](IfrBuilder& ifr) {
    ifr.OneOf(forms_.Question(u"File", 0), IfrType::Uint16, [&] {
      for (int i = 0; i < 300; ++i) ifr.Option(forms_.Text(i == 299 ? u"Last" : u"Any"), i);
    });
  });
  EXPECT_EQ(ValueBeside(u"File"), u"Last");
}

TEST_F(RowsTest, ARefreshingQuestionFollowsItsStoreEverySecond) {
  EnterForm([&](IfrBuilder& ifr) { ifr.Numeric(forms_.Question(u"Speed", 0), {.max = 200}, [&] { ifr.Refresh(1); }); });
  for (const uint8_t speed : {7, 9}) {
    forms_.SetStored(0, Bytes{speed});
    RunFor(Milliseconds(1100));
    EXPECT_EQ(ValueBeside(u"Speed"), std::u16string(1, u'0' + speed));
  }
}

TEST_F(RowsTest, ADriverMayRefuseALinkAndRewriteItsFormsMeanwhile) {
  Status answer = Status::AccessDenied;
  const StringToken added = forms_.Text(u"Added");
  bool with_added = false;
  const auto first_form = [&, link = forms_.Text(u"More")](IfrBuilder& ifr) {
    ifr.Ref({.prompt = link, .id = 100, .flags = kCallback}, {.form = kSecondForm});
  };
  const auto second_form = [&, title = forms_.Text(u"Details")](IfrBuilder& ifr) {
    ifr.Form(kSecondForm, title, [&] {
      if (with_added) ifr.Checkbox({.prompt = added, .id = 1, .store = SampleForms::kStore});
    });
  };
  forms_.on_callback = [&](const SampleForms::Call& call) {
    if (call.action != efi::CallbackAction::Changing) return Status::Unsupported;
    with_added = Succeeded(answer);
    if (with_added) forms_.Write(first_form, second_form);
    return answer;
  };
  EnterForm(first_form, second_form);
  PressEnter();
  EXPECT_EQ(FocusedText(), u"More");

  answer = Status::Success;
  PressEnter();
  EXPECT_TRUE(Shows(u"Added"));
}

TEST_F(RowsTest, AnActionReachesItsDriverWhichMayAskToLeave) {
  forms_.on_callback = [](const SampleForms::Call& call) {
    if (call.action == efi::CallbackAction::Changed) call.request = efi::ActionRequest::Exit;
    return Status::Success;
  };
  EnterForm([&](IfrBuilder& ifr) { ifr.Action({.prompt = forms_.Text(u"Leave"), .id = 1, .flags = kCallback}); });
  PressEnter();
  EXPECT_TRUE(Shows(u"Quit without saving?"));
}

TEST_F(RowsTest, OtherDriversFormSetsAreListedWhileTheyLast) {
  EnterSample();
  GoTo(FormId::Advanced);
  MoveFocusTo(u"Sample");
  EXPECT_TRUE(Shows(u"About the samples"));
  PressEnter();
  EXPECT_TRUE(Shows(u"Fan"));

  WithinSetup([&] { forms_.Withdraw(); });
  EXPECT_FALSE(Shows(u"Fan"));
  GoTo(FormId::Advanced);
  EXPECT_FALSE(Shows(u"Sample"));
}

class BootRowsTest : public PlainSetupTest {
 protected:
  void EnterBootForm(Bytes stick) {
    Drive::Attach({.label = u"Stick"}).Put(kDefaultLoader, std::move(stick));
    EnterSample();
    GoTo(FormId::Boot);
    stick_ = ValueBeside(u"Boot Option #2");
  }

  std::u16string stick_;
};

TEST_F(BootRowsTest, TheBootOrderHasARowForEachPlace) {
  EnterBootForm(OperatingSystem("stick"));
  const std::u16string system = ValueBeside(u"Boot Option #1");
  EXPECT_FALSE(Shows(u"Boot Option #3"));
  MoveFocusTo(u"Boot Option #1");
  Press(u'+');
  EXPECT_EQ(ValueBeside(u"Boot Option #2"), system);
  CarryOut(ConfirmAction::SaveAndExit);
  EXPECT_TRUE(Boots("stick"));
}

TEST_F(BootRowsTest, AnOverrideThatComesBackFindsSetupAsItWas) {
  EnterBootForm(Program("stick", [](efi::Handle) {
    auto* display = LocateProtocol<efi::GraphicsOutputProtocol>();
    return display->SetMode(display, 0);
  }));
  Press(ScanCode::End);
  ASSERT_EQ(FocusedText(), stick_);
  Settle();
  const auto before = Screen();
  PressEnter();
  Settle();
  EXPECT_EQ(LaunchedNames(), std::vector<std::string>{"stick"});
  EXPECT_TRUE(Screen() == before);

  RequestReset();
  PressEnter();
  EXPECT_TRUE(Shows(u"Save configuration and reset?"));
  EXPECT_EQ(LaunchedNames().size(), 1u);
}

TEST_F(BootRowsTest, ChoosingFromTheRemovalListDeletesTheOption) {
  EnterBootForm(OperatingSystem("stick"));
  GoTo(FormId::Advanced);
  MoveFocusTo(u"Remove Boot Options");
  PressEnter();
  const std::u16string heading = FocusedText();
  Choose(u"Delete Boot Option", u"UEFI: Stick");
  EXPECT_TRUE(Shows(u"Boot Option Deleted Successfully"));
  PressEnter();
  EXPECT_EQ(FocusedText(), heading);
  GoTo(FormId::Boot);
  EXPECT_FALSE(Shows(u"Boot Option #2"));
}

TEST_F(BootRowsTest, ALegacyGroupHasItsOwnListAndEachDeviceGetsItsTurn) {
  Drive::Attach({.bus = Bus::Sata});
  InEarlierBoot([&] {
    EnterSample();
    GoTo(FormId::Csm);
    Choose(u"Launch CSM", u"Enabled");
    CarryOut(ConfirmAction::SaveAndReset);
  });
  EnterSample();
  GoTo(FormId::Boot);
  MoveFocusTo(u"Hard Drive BBS Priorities");
  PressEnter();
  const std::u16string second_disk = ValueBeside(u"Boot Option #2");
  EXPECT_NE(ValueBeside(u"Boot Option #1"), second_disk);

  static int legacy_boots = 0;
  LocateProtocol<efi::LegacyBiosProtocol>()->LegacyBoot = [](auto...) { return ++legacy_boots, Status::DeviceError; };
  Press(ScanCode::Escape);
  MoveFocusTo(second_disk);
  PressEnter();
  Settle();
  EXPECT_EQ(legacy_boots, 2);
}

TEST(NumberedPromptTest, OnlyTheFirstIntegerConversionCounts) {
  const std::pair<const char16_t*, const char16_t*> prompts[] = {{u"Boot Option #%d", u"Boot Option #12"},
                                                                 {u"%s %x %d", u"%s c %d"},
                                                                 {u"%%d %03d", u"%%d 012"},
                                                                 {u"%999999999d", u"%999999999d"},
                                                                 {u"No number %", u"No number %"}};
  for (const auto& [prompt, expected] : prompts) EXPECT_EQ(NumberedPrompt(prompt, 12), expected);
}

}  // namespace
}  // namespace ovi::bed
