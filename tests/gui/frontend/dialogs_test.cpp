#include "gui/framework/view.h"
#include "gui/frontend/dialogs/date_time_popup.h"
#include "platform/board/ext_protocol.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "tests/gui/frontend/plain_setup.h"

namespace ovi::bed {
namespace {

using efi::MessageBoxType;
using efi::ProgressBoxAction;
using efi::ScanCode;

class DialogsTest : public PlainSetupTest {
 protected:
  void SetUp() override { EnterSample(); }

  static efi::PostServicesProtocol& Post() { return *LocateProtocol<efi::PostServicesProtocol>(); }

  void AskAsDriver(MessageBoxType type) {
    choice_ = efi::kMessageBoxFailed;
    WithinSetup([this, type] { (void)Post().ShowMessageBox(u"Card", u"Rebuild the array?", type, &choice_); });
  }

  Status Progress(ProgressBoxAction action, size_t percent, bool with_handle = true) {
    Status status = Status::NotStarted;
    void* handle = nullptr;
    WithinSetup([&] {
      status = Post().ShowProgressBox(action, u"Card", u"Rebuilding the array", nullptr, percent,
                                      with_handle ? &handle : nullptr, nullptr);
    });
    return status;
  }

  void EditAsDriver(efi::HiiHandle package, StringToken title, StringToken prompt) {
    WithinSetup([=, this] {
      EXPECT_EQ(LocateProtocol<efi::ExtProtocol>()->ShowEditBox(package, title, prompt, text_.data(), text_.size()),
                Status::Success);
    });
  }

  void OpenClock(uint16_t year, uint8_t month, uint8_t day) {
    efi::Time time = Clock();
    time.year = year, time.month = month, time.day = day, time.hour = 13, time.minute = 45, time.second = 10;
    EXPECT_EQ(RuntimeServices().SetTime(&time), Status::Success);
    WithinSetup([] { The<DateTimePopup>().Open(); });
  }

  static efi::Time Clock() {
    efi::Time time{};
    EXPECT_EQ(RuntimeServices().GetTime(&time, nullptr), Status::Success);
    return time;
  }

  uint8_t choice_ = 0;
  std::vector<char16_t> text_{u'a', u'b', 0, 0, 0};
};

TEST_F(DialogsTest, AMessageBoxHasTheButtonsOfItsTypeAndGivesTheOneChosen) {
  AskAsDriver(MessageBoxType::Ok);
  EXPECT_EQ(ShownTexts(), (Texts{u"Card", u"Rebuild the array?", u"Ok"}));
  PressEnter();
  EXPECT_EQ(choice_, 0);

  AskAsDriver(MessageBoxType::YesNo);
  EXPECT_TRUE(PopupMatches("message_box"));
  ClickText(u"No");
  EXPECT_EQ(choice_, 1);

  AskAsDriver(MessageBoxType::OkCancel);
  Press(ScanCode::F5);
  EXPECT_EQ(ShownTexts(), (Texts{u"Card", u"Rebuild the array?", u"Ok", u"Cancel"}));
  Press(ScanCode::Escape);
  EXPECT_EQ(choice_, 1);
  EXPECT_EQ(FocusedPrompt(), u"Fan");
}

TEST_F(DialogsTest, OnlyTheKeysThatSaySoWorkInAModalPopup) {
  std::string pressed;
  TheRun().hot_keys().Add(ScanCode::F6, [&] { pressed += "F6 "; });
  TheRun().hot_keys().Add(
      ScanCode::F12, [&] { pressed += "F12 "; }, HotKeyTable::InModalPopup::Works);
  AskAsDriver(MessageBoxType::Ok);
  Press(ScanCode::F6);
  Press(ScanCode::F12);
  PressEnter();
  Press(ScanCode::F6);
  EXPECT_EQ(pressed, "F12 F6 ");
}

TEST_F(DialogsTest, TheProgressLineStopsAt99) {
  EXPECT_EQ(Progress(ProgressBoxAction::Open, 0), Status::Success);
  EXPECT_EQ(ShownTexts(), (Texts{u"Card", u"Rebuilding the array"}));
  EXPECT_EQ(Progress(ProgressBoxAction::Update, 37), Status::Success);
  EXPECT_TRUE(PopupMatches("progress_box"));

  const std::pair<size_t, std::u16string> lines[] = {{0, u"0%"},      {99, u"99%"},     {100, u"99%"}, {100, u"99%."},
                                                     {250, u"99%.."}, {100, u"99%..."}, {100, u"99%"}};
  for (const auto& [percent, line] : lines) {
    EXPECT_EQ(Progress(ProgressBoxAction::Update, percent), Status::Success);
    EXPECT_TRUE(Shows(u"Progress: " + line));
  }
  EXPECT_EQ(Progress(ProgressBoxAction::Close, 0), Status::Success);
  EXPECT_EQ(FocusedPrompt(), u"Fan");
}

TEST_F(DialogsTest, ABadProgressCallLeavesTheHotKeysWorking) {
  EXPECT_EQ(Progress(ProgressBoxAction::Update, 5, false), Status::Unsupported);
  EXPECT_EQ(Progress(ProgressBoxAction{4}, 5), Status::Success);
  Press(ScanCode::F2);
  EXPECT_TRUE(Shows(u"Load Previous Values?"));
}

TEST_F(DialogsTest, TheEditBoxFillsTheCallersBufferOnlyOnOkOrEnter) {
  EditAsDriver(forms_.hii_handle(), forms_.title, forms_.help);
  EXPECT_TRUE(Shows(u"Sample") && Shows(u"About the samples"));
  Type(u"x");
  ClickText(u"Cancel");
  EXPECT_EQ(std::u16string(text_.data()), u"ab");

  EditAsDriver(nullptr, forms_.title, forms_.help);
  EXPECT_TRUE(Shows(u"Edit Box") && Shows(u"Please input.............."));
  Type(u"c");
  EXPECT_TRUE(PopupMatches("edit_box"));
  ClickText(u"Ok");
  EXPECT_EQ(std::u16string(text_.data()), u"abc");

  EditAsDriver(nullptr, 0, 0);
  Type(u"defg");
  PressEnter();
  EXPECT_EQ(std::u16string(text_.data()), u"abcd");
  EXPECT_EQ(FocusedPrompt(), u"Fan");
}

TEST_F(DialogsTest, TheClockFieldsRunUntilOneIsEdited) {
  OpenClock(2024, 2, 29);
  EXPECT_TRUE(PopupMatches("date_time"));
  LetClockRun();
  RunFor(Seconds(3));
  EXPECT_FALSE(Shows(u"10"));

  Type(u"3");
  const Texts frozen = ShownTexts();
  RunFor(Seconds(3));
  EXPECT_EQ(ShownTexts(), frozen);
  ClickText(u"Cancel");
  EXPECT_EQ(Clock().month, 2);
}

TEST_F(DialogsTest, TheClockIsGivenOnlyDatesThatExist) {
  OpenClock(2024, 2, 29);
  ClickText(u"2024");
  Type(u"2100");
  PressEnter();
  EXPECT_TRUE(Shows(u"2097") && Shows(u"28"));

  ClickText(u"13");
  Type(u"24");
  PressEnter();
  EXPECT_TRUE(Shows(u"Invalid Input Range"));
  PressEnter();
  EXPECT_EQ(FocusedText(), u"13");

  // Leaving a field is enough.
  Type(u"7");
  ClickText(u"Save");
  const efi::Time set = Clock();
  EXPECT_EQ(std::tuple(set.year, set.month, set.day, set.hour, set.minute), std::tuple(2097, 2, 28, 7, 45));
  EXPECT_TRUE(Shows(u"Fan"));
}

TEST_F(DialogsTest, TheClockPopupStaysWhenTheClockRefuses) {
  OpenClock(2024, 5, 17);
  Type(u"6");
  FailCall(Call::SetTime, Status::DeviceError);
  ClickText(u"Save");
  EXPECT_TRUE(ShowsPart(u"did not accept"));
  PressEnter();
  ClickText(u"Save");
  EXPECT_EQ(Clock().month, 6);
}

}  // namespace
}  // namespace ovi::bed
