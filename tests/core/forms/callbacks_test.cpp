/*
 * Checks what a driver is told when its questions change and what its answer does to the value. An
 * edit calls the driver with Changing, which can alter, refuse or drop the new value, and then
 * with Changed. The test driver records the actions and hands the call to a lambda that the test
 * supplies, so the order of calls and the cached value at each moment can be compared. Later tests
 * cover the value types sent, passwords and refresh groups.
 */
#include "core/forms/callbacks.h"

#include "core/forms/call_context.h"
#include "core/forms/current_form.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/ifr/value_bytes.h"
#include "platform/event.h"
#include "tests/core/forms/forms_fixture.h"

namespace ovi::bed {
namespace {

using enum CallbackAction;
using Call = TestDriver::Call;

constexpr Guid kRefreshGroup = NumberedGuid(0xEEEE);

class CallbacksTest : public FormsTest {
 protected:
  void BuildNumeric() {
    driver.stored[0] = 1;
    driver.ShowForm([](IfrBuilder& ifr) { ifr.Numeric(Interactive(1, 0), {}); });
    Build();
  }

  // The other way to make an edit: write it first, then tell the driver.
  Status WriteThenCall(uint8_t value) {
    // The old value has to be saved before the write replaces it, since the driver is still shown
    // it and a refusal brings it back.
    SaveControlValueForCallback(&Control(1));
    EXPECT_EQ(SetControlValue(Control(1), BytesOf(value)), Status::Success);
    return CallFormCallBack(Control(1), FormAction::Change);
  }
};

TEST_F(CallbacksTest, DriverSeesTheOldValueAndMayChangeTheNewOne) {
  BuildNumeric();
  std::vector<std::pair<uint64_t, uint64_t>> cached_and_sent;
  driver.callback = [&](const Call& call) {
    EXPECT_TRUE(IsBrowserCallbackAllowed());
    EXPECT_EQ(DriverCall::Context().variable, Control(1).variable);
    cached_and_sent.emplace_back(Number(1), call.value.u8);
    if (call.action == Changing) ++call.value.u8;
    return Status::Success;
  };

  EXPECT_EQ(EditControlNumber(Control(1), 5), Status::Success);
  EXPECT_EQ(WriteThenCall(20), Status::Success);
  EXPECT_EQ(driver.actions, (std::vector{Changing, Changed, Changing, Changed}));
  // Pairs of cached and sent value. The driver raises 5 to 6 while the cache still shows 1; later
  // 20 is already written, yet the driver sees 6 until it has answered.
  EXPECT_EQ(cached_and_sent, (decltype(cached_and_sent){{1, 5}, {6, 6}, {6, 20}, {21, 21}}));
  EXPECT_FALSE(IsBrowserCallbackAllowed());
}

TEST_F(CallbacksTest, RefusalKeepsTheOldValueAndIndifferenceDoesNot) {
  BuildNumeric();
  driver.callback = [](const Call&) { return Status::AccessDenied; };
  EXPECT_EQ(EditControlNumber(Control(1), 5), Status::AccessDenied);
  EXPECT_EQ(WriteThenCall(5), Status::AccessDenied);
  EXPECT_EQ(Number(1), 1u);

  driver.callback = nullptr;
  EXPECT_EQ(EditControlNumber(Control(1), 5), Status::Success);
  EXPECT_EQ(Number(1), 5u);
  // The two refused edits stop after Changing; the accepted one goes on to Changed.
  EXPECT_EQ(driver.actions, (std::vector{Changing, Changing, Changing, Changed}));
}

TEST_F(CallbacksTest, DiscardRequestDropsTheEdit) {
  BuildNumeric();
  SetCurrentForm(Page(1).index);
  driver.callback = [](const Call& call) {
    if (call.action == Changing) call.request = efi::ActionRequest::FormDiscard;
    return Status::Success;
  };
  // Dropping the edit is no failure: the status is Success while the question is back at 1.
  EXPECT_EQ(EditControlNumber(Control(1), 5), Status::Success);
  EXPECT_EQ(Number(1), 1u);
}

TEST_F(CallbacksTest, ApplyRequestStoresTheEditThatCausedIt) {
  BuildNumeric();
  SetCurrentForm(Page(1).index);
  uint8_t value = 5;
  for (const CallbackAction moment : {Changing, Changed}) {
    driver.callback = [&](const Call& call) {
      if (call.action == moment) call.request = efi::ActionRequest::FormApply;
      return Status::Success;
    };
    // Gives 6 in the first round and 7 in the second. The edit has to be stored even when the
    // request comes with Changing, before the value is settled.
    EXPECT_EQ(EditControlNumber(Control(1), ++value), Status::Success);
    EXPECT_EQ(driver.stored[0], value);
  }
}

TEST_F(CallbacksTest, EveryKindOfQuestionSendsItsOwnType) {
  std::fill(driver.stored.begin(), driver.stored.end(), 'x');
  const StringToken replacement = driver.strings.Add(u"long text");
  driver.ShowForm([](IfrBuilder& ifr) {
    ifr.Numeric(Interactive(1, 0), {.size = IfrType::Uint32});
    ifr.Checkbox(Interactive(2, 4));
    ifr.String(Interactive(3, 6), 0, 4);
    // Five 8-byte entries make 40 bytes, so index 39 below is the last one.
    ifr.OrderedList(Interactive(4, 16), 5, IfrType::Uint64, [&] { ifr.Option(0, 1); });
    ifr.Action(Interactive(5, 0), 77);
    ifr.Ref(Interactive(6, 0), {.form = 1});
    ifr.Date(Interactive(7, 60), efi::IfrClockStorage::Varstore);
    // Not interactive, so eight questions bring seven calls.
    ifr.Checkbox(At(8, 5));
  });
  Build();

  std::vector<IfrType> types;
  driver.callback = [&](const Call& call) {
    types.push_back(call.type);
    if (call.type == IfrType::String) call.value.u16 = replacement;
    if (call.type == IfrType::Buffer) reinterpret_cast<uint8_t*>(&call.value)[39] = 1;
    if (call.type == IfrType::Other) {
      EXPECT_EQ(call.value.u16, 77);
    }
    return Status::Success;
  };
  CallFormCallBackForAll(FormAction::FormOpen);
  EXPECT_EQ(std::exchange(types, {}), std::vector(7, IfrType::Undefined));
  // On opening the driver is sent no value, so its store's four 'x' bytes (0x78) stay as they are.
  EXPECT_EQ(Number(1), 0x78787878u);

  CallFormCallBackForAll(FormAction::Retrieve);
  using enum IfrType;
  EXPECT_EQ(types, (std::vector{Uint32, Boolean, String, Buffer, Other, Ref, Date}));
  // The question holds four characters, so "long text" is cut to 8 bytes.
  EXPECT_EQ(*GetControlValue(Control(3)), TextToValue(u"long", 8));
  EXPECT_EQ(GetControlValue(Control(4))->back(), 1);
}

TEST_F(CallbacksTest, PasswordIsScrambledOnceAndLeavesNoString) {
  Hook<HookId::EncodePassword>().Register({[](std::span<char16_t> text) {
    for (char16_t& character : text) ++character;
  }});
  driver.Show([](IfrBuilder& ifr) {
    ifr.EfiVarstore(2, NumberedGuid(0x100 + ToPosition(VariableIndex::Passwords)), "Fixed", 8, efi::kVariableStored);
    ifr.Form(1, 0,
             [&] { ifr.Password({.prompt = 1, .id = 1, .store = 2, .flags = efi::IfrQuestion::kCallback}, 0, 3); });
  });
  Build();
  StringToken sent = 0;
  std::u16string text;
  driver.callback = [&](const Call& call) {
    sent = call.value.u16;
    text = HiiText(driver.hii_handle(), sent);
    return Status::Success;
  };

  EXPECT_EQ(EditControlValue(Control(1), TextToValue(u"ab", 4)), Status::Success);
  EXPECT_EQ(text, u"ab");
  EXPECT_EQ(HiiText(driver.hii_handle(), sent), u"");
  CallFormCallBackForAll(FormAction::Retrieve);
  CallFormCallBackForAll(FormAction::FormClose);
  // One step up per character turns ab into bc and the zero padding into 1; a second scrambling
  // would give cd.
  EXPECT_EQ(*GetControlValue(Control(1)), TextToValue(u"bc\1", 6));

  // This value is written in scrambled form, so the plain text for the driver has to be handed
  // over separately.
  SaveStringValueForCallback(&Control(1), u"x");
  SaveControlValueForCallback(&Control(1));
  EXPECT_EQ(SetControlValue(Control(1), TextToValue(u"y\1\1", 6)), Status::Success);
  EXPECT_EQ(CallFormCallBack(Control(1), FormAction::Change), Status::Success);
  EXPECT_EQ(text, u"x");
  EXPECT_EQ(*GetControlValue(Control(1)), TextToValue(u"y\1\1", 6));
}

TEST_F(CallbacksTest, RefreshGroupReloadsItsQuestionsButNeverInterruptsAnEdit) {
  driver.ShowForm([](IfrBuilder& ifr) {
    ifr.Numeric(At(1, 0), {}, [&] { ifr.RefreshId(kRefreshGroup); });
    ifr.Numeric(Interactive(2, 1), {}, [&] { ifr.RefreshId(kRefreshGroup); });
    ifr.Numeric(Interactive(3, 2), {});
  });
  Build();
  // Changed after the build, so the cache learns the new bytes when the group is signalled, not
  // before.
  driver.stored = FitValue(Bytes{10, 20, 30}, kStoreSize);
  std::vector<uint16_t> questions;
  driver.callback = [&](const Call& call) {
    questions.push_back(call.question_id);
    // Signalled in the middle of an edit; the reload of question 2 must wait, hence the order 3,
    // 3, 2, 2.
    if (call.question_id == 3 && call.action == Changing) (void)SignalEventGroup(kRefreshGroup);
    return Status::Success;
  };

  EXPECT_EQ(SignalEventGroup(kRefreshGroup), Status::Success);
  // Question 3 is outside the group and keeps 0 although the store holds 30.
  EXPECT_EQ(std::tuple(Number(1), Number(2), Number(3)), std::tuple(10, 20, 0));
  EXPECT_EQ(driver.actions, (std::vector{Changing, Changed}));

  questions.clear();
  driver.stored[1] = 21;
  EXPECT_EQ(EditControlNumber(Control(3), 5), Status::Success);
  EXPECT_EQ(questions, (std::vector<uint16_t>{3, 3, 2, 2}));
  EXPECT_EQ(std::tuple(Number(2), Number(3)), std::tuple(21, 5));
}

}  // namespace
}  // namespace ovi::bed
