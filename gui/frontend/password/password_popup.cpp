#include "gui/frontend/password/password_popup.h"

#include "core/forms/password_question.h"
#include "gui/controls/edit_box_control.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/rows/question_values.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/password.h"
#include "resources/strings/post.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

constexpr MessageBoxRecord kInvalidCurrentPassword{StringId::Error, StringId::InvalidCurrentPassword};
constexpr MessageBoxRecord kDriveRefusedPassword{StringId::Error, StringId::DriveRefusedPassword};
constexpr MessageBoxRecord kPasswordNotStored{StringId::Error, StringId::PasswordNotStored};

// The actions under which a field reports the keys that type a character.
constexpr BrowserAction kTypingActions[] = {BrowserAction::None,   BrowserAction::Letter,   BrowserAction::Digit,
                                            BrowserAction::HelpUp, BrowserAction::HelpDown, BrowserAction::Plus,
                                            BrowserAction::Minus,  BrowserAction::Space};

constexpr int kTitleSize = 25;
constexpr int kRowPitch = 56;
constexpr int kLastRowTop = 442;
constexpr int kFieldLeft = 490;
constexpr int kRightEdge = 790;
constexpr int kFrameInset = 3;  // of a field, within its box
// Where the confirm box has its own, which so often follows.
constexpr int kButtonRow = 534;
constexpr int kCancelLeft = kRightEdge - theme::kButtonWidth;
constexpr int kOkLeft = kCancelLeft - theme::kButtonGap - theme::kButtonWidth;

constexpr uint8_t kWatchPeriod = 10;  // in timer ticks

constexpr ItemSpec kPasswordPopup = {
    .type = Popup,
    .style = {theme::kFullScreen, {Property::TimerPeriod, kWatchPeriod}},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand}},
        {.type = TextLabel, .text = StringId::EnterPassword, .style = {theme::kPopupTitle, TextSize(kTitleSize)}},
    }};

constexpr ItemSpec kPrompt = {
    .type = TextLabel,
    .style = {theme::kMiddle, Size(kFieldLeft - theme::kPopupLeft - theme::kButtonGap, theme::kFieldHeight)}};
constexpr ItemSpec kField = {
    .type = EditBox,
    .value_type = ValueTypeCode::Password,
    .style = {theme::kEditBox, TextSize(theme::kLargeTextSize), Width(kRightEdge + kFrameInset - kFieldLeft)}};
constexpr ItemSpec kOk = {.type = Button, .text = StringId::Ok, .style = {theme::kButton, At(kOkLeft, kButtonRow)}};
constexpr ItemSpec kCancel = {
    .type = Button, .text = StringId::Cancel, .style = {theme::kButton, At(kCancelLeft, kButtonRow)}};

// Only what the prompt at POST can read back. The field has seen to the length.
void TakeCharacter(SecretText& text, ItemReport& key) {
  const auto* character = std::get_if<uint64_t>(&key.value);
  if (!character) return;
  const bool printable = *character >= u' ' && *character <= u'~';
  if (printable) text.Append(static_cast<char16_t>(*character));
  key.value = uint64_t{printable ? u'*' : EditBoxControl::kRefusedCharacter};
}

}  // namespace

PasswordPopup::PasswordPopup(SetupRun& run) : PopupPage(run) { run.roles().password_popup = this; }

void PasswordPopup::Open(const ControlRecord& question) {
  question_ = question;
  ShowEmptyFields();
}

bool PasswordPopup::OnClose() {
  entry_ = {};
  return PopupPage::OnClose();
}

void PasswordPopup::ShowEmptyFields() {
  entry_ = {};
  Build(kPasswordPopup);
  // A driver's message box can take the popup's place at any time, and does not come back to it.
  root().On(ItemEvent::Tick, [this](ItemReport&) {
    if (!IsShown()) entry_ = {};
  });

  // Two rows stand in the middle of the room for three.
  const bool asks_current = PasswordIsSet(question_);
  const int last_top = asks_current ? kLastRowTop : kLastRowTop - kRowPitch / 2;
  if (asks_current) AddField(last_top - 2 * kRowPitch, StringId::EnterCurrentPassword, entry_.current);
  AddField(last_top - kRowPitch, StringId::CreateNewPassword, entry_.wanted);
  AddField(last_top, StringId::ConfirmNewPassword, entry_.confirmation);
  AddButtons();
  Show();
}

void PasswordPopup::AddField(int top, StringToken prompt, SecretText& text) {
  root().Append(kPrompt).AddStyle({At(theme::kPopupLeft, top)}).SetText(prompt);
  ItemNode& field = root().Append(kField).AddStyle({At(kFieldLeft, top)});
  field.SetInfo(GetItemValueData(question_)).SetValue(std::u16string());
  field.On(ItemEvent::Erase, [&text](ItemReport&) { text.Erase(text.size() - 1); });
  for (const BrowserAction action : kTypingActions) {
    field.On(static_cast<ItemEvent>(action), [&text](ItemReport& key) { TakeCharacter(text, key); });
  }
}

void PasswordPopup::AddButtons() {
  root().Append(kOk).OnPress([this] { Conclude(PasswordValidate(question_, std::exchange(entry_, {}))); });
  root().Append(kCancel).OnPress([this] { OnClose(); });
}

void PasswordPopup::Conclude(PasswordOutcome outcome) {
  // A driver's callback may have drawn on the display by itself.
  if (question_.flags.Has(ControlFlag::Interactive)) run().app().GetRenderManager().InvalidateScreen();
  switch (outcome) {
    case PasswordOutcome::Stored:
      return PopupClose();
    case PasswordOutcome::ClearOld:
      return run().Get<ConfirmBox>().Ask(
          message_box::kClearOldPassword.title, message_box::kClearOldPassword.message,
          [this] { Conclude(StorePassword(question_, u"")); }, [this] { ShowEmptyFields(); });
    case PasswordOutcome::Invalid:
      return OfferRetry(message_box::kInvalidPassword);
    case PasswordOutcome::InvalidCurrent:
      return OfferRetry(kInvalidCurrentPassword);
    case PasswordOutcome::Refused:
      return OfferRetry(IsDriveQuestion(question_) ? kDriveRefusedPassword : kPasswordNotStored);
  }
}

void PasswordPopup::OfferRetry(MessageBoxRecord error) {
  run().Get<ConfirmBox>().Ask(error.title, error.message, [this] { ShowEmptyFields(); });
}

}  // namespace ovi
