#include "update/connection_popup.h"

#include <algorithm>

#include "gui/frontend/run/page_display.h"
#include "net/ppp/authentication.h"
#include "resources/images/network.h"
#include "resources/strings/flash.h"
#include "resources/strings/network.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Account, Password, Activity };

// Above this, a first octet belongs to a multicast or a reserved address.
constexpr uint8_t kHighestUnicastOctet = 223;
// Any three digits may be typed; what is too large for its place is then lowered.
constexpr NumericBounds kOctetEntry{.maximum = 999, .step = 1, .base = DisplayBase::UnsignedDecimal};
constexpr TextBounds kCredentialLength{.maximum_length = PppoeAccountRecord::kMaxLength};

constexpr int kLeft = theme::kPopupLeft;
constexpr int kRight = kLeft + theme::kPopupWidth;
constexpr int kBodyTop = StepPopup::kBodyTop;
constexpr int kBodyHeight = StepPopup::kBodyHeight;
constexpr int kIconSize = StepPopup::kIconSize;
constexpr int kRowPitch = (kBodyHeight - theme::kFieldHeight) / 3;
constexpr int kOctetWidth = 78;
constexpr int kDotWidth = 20;
constexpr int kFieldWidth = 4 * kOctetWidth + 3 * kDotWidth;
constexpr int kFieldLeft = kRight - kFieldWidth;
constexpr int kCardPadding = 32;
constexpr int kCardTextLeft = kLeft + kIconSize + 2 * kCardPadding;
constexpr int kCardTextWidth = kRight - kCardPadding - kCardTextLeft;

constexpr int RowTop(int row) { return kBodyTop + row * kRowPitch; }

constexpr ItemSpec kFieldLabel = {.type = TextLabel,
                                  .style = {theme::kMiddle, Size(kFieldLeft - kLeft, theme::kFieldHeight)}};
constexpr ItemSpec kAccountField = {.type = EditBox, .id = Id::Account, .style = {theme::kEditBox, Width(kFieldWidth)}};
constexpr ItemSpec kPasswordField = {.type = EditBox,
                                     .id = Id::Password,
                                     .value_type = ValueTypeCode::Password,
                                     .style = {theme::kEditBox, Width(kFieldWidth), {Property::CommitPassword, true}}};
constexpr ItemSpec kOctetField = {.type = EditBox,
                                  .value_type = ValueTypeCode::Int16,
                                  .style = {theme::kEditBox, Width(kOctetWidth), {Property::ImmediateCommit, true}}};
constexpr ItemSpec kDot = {.type = TextLabel,
                           .text = StringId::NetOctetDot,
                           .style = {theme::kCentered, theme::kBold, Size(kDotWidth, theme::kFieldHeight)}};

constexpr ItemSpec kCard = {
    .type = Image, .style = {Box(kLeft, kBodyTop, theme::kPopupWidth, kBodyHeight), Background(theme::kField)}};
constexpr ItemSpec kCardIcon = {
    .type = Image,
    .style = {Box(kLeft + kCardPadding, kBodyTop + (kBodyHeight - kIconSize) / 2, kIconSize, kIconSize)}};
constexpr ItemSpec kCardHeadline = {
    .type = TextLabel,
    .style = {theme::kTitle, theme::kBold, theme::kMiddle, Box(kCardTextLeft, kBodyTop + 30, kCardTextWidth, 66)}};
constexpr ItemSpec kCardText = {.type = TextLabel,
                                .style = {theme::kWrapped, At(kCardTextLeft, kBodyTop + 92), Width(kCardTextWidth)}};

constexpr ItemSpec kActivity = {
    .type = TextLabel,
    .id = Id::Activity,
    .style = {theme::kMiddle, TextColor(theme::kAccent),
              Box(kLeft, StepPopup::kButtonTop, theme::kPopupWidth - 2 * (theme::kButtonWidth + theme::kButtonGap),
                  theme::kButtonHeight)}};

struct StatusLines {
  uint16_t picture;
  StringToken headline;
  StringToken advice;
};

constexpr StatusLines LinesOf(ConnectionPopup::Outcome outcome) {
  switch (outcome) {
    case ConnectionPopup::Outcome::ConnectionFailed:
      return {ImageId::NetFailure, StringId::NetConnectionFailed, StringId::NetCheckConnection};
    case ConnectionPopup::Outcome::FileNotFound:
      return {ImageId::NetFailure, StringId::NetFileNotFound, StringId::NetServerFailed};
    case ConnectionPopup::Outcome::UpToDate:
      break;
  }
  return {ImageId::NetSuccess, StringId::NetSmile, StringId::NetUpToDate};
}

}  // namespace

void ConnectionPopup::Open(Flow& flow) {
  flow_ = &flow;
  ShowTypePanel();
}

void ConnectionPopup::ShowTypePanel() {
  BeginStep();
  AddHeading(StringId::NetConnectionTitle, StringId::NetConnectionPrompt);
  AddTiles({{StringId::NetDhcp, ImageId::NetDhcp, [this] { flow_->ConnectByDhcp(); }},
            {StringId::NetPppoe, ImageId::NetPppoe, [this] { ShowPppoePanel(); }},
            {StringId::NetFixedIp, ImageId::NetFixedIp, [this] { ShowFixedIpPanel(); }}});
  AddButtons({{StringId::Next, [this] { TakeSelectedTile(); }}, {StringId::NetCancel, [this] { PopupClose(); }}});
  NetUpdateSwitchPanel();
}

void ConnectionPopup::ShowPppoePanel() {
  BeginStep();
  AddHeading(StringId::NetPppoeTitle, StringId::NetPppoePrompt);
  AddField(kAccountField, 0, StringId::NetAccount)
      .SetInfo(kCredentialLength)
      .SetValue(account_)
      .OnCommit([this](const ItemValue& text) { account_ = std::get<std::u16string>(text); });
  ItemNode& password = AddField(kPasswordField, 1, StringId::NetPassword);
  AddButtons({{StringId::NetBack, [this] { ShowTypePanel(); }}, {StringId::NetOk, [this] { OnPppoeOk(); }}});
  ItemNode& ok = *root().children().back();

  // The item is given no value, since it would keep copies of it that nothing wipes.
  password.SetInfo(kCredentialLength).On(ItemEvent::Commit, [this, &ok](ItemReport& report) {
    auto& text = std::get<std::u16string>(report.value);
    password_ = SecretText(text);
    Wipe({reinterpret_cast<uint8_t*>(text.data()), text.size() * sizeof(char16_t)});
    ok.Focus();
  });
  NetUpdateSwitchPanel();
  password.control()->SetValue(std::u16string());
}

void ConnectionPopup::ShowFixedIpPanel() {
  BeginStep();
  AddHeading(StringId::NetFixedIpTitle, StringId::NetFixedIpPrompt);
  AddAddressRow(kOwnAddress, StringId::NetIpAddress);
  AddAddressRow(kSubnetMask, StringId::NetSubnetMask);
  AddAddressRow(kGateway, StringId::NetGateway);
  AddAddressRow(kDnsServer, StringId::NetDnsServer);
  AddButtons({{StringId::NetBack, [this] { ShowTypePanel(); }}, {StringId::NetOk, [this] { OnFixedIpOk(); }}});
  NetUpdateSwitchPanel();
}

void ConnectionPopup::AddAddressRow(AddressRow row, StringToken label) {
  root().Append(kFieldLabel).AddStyle({At(kLeft, RowTop(row))}).SetText(label);
  int left = kFieldLeft;
  for (uint8_t& octet : addresses_[row]) {
    const bool first = &octet == &addresses_[row].front();
    if (!first) root().Append(kDot).AddStyle({At(left - kDotWidth, RowTop(row))});
    const uint64_t limit = first && row != kSubnetMask ? kHighestUnicastOctet : UINT8_MAX;
    root()
        .Append(kOctetField)
        .AddStyle({At(left, RowTop(row))})
        .SetInfo(kOctetEntry)
        .SetValueSource([&octet] { return uint64_t{octet}; })
        .OnChoice([&octet, limit](uint64_t entry) { octet = static_cast<uint8_t>(std::min(entry, limit)); });
    left += kOctetWidth + kDotWidth;
  }
}

ItemNode& ConnectionPopup::AddField(const ItemSpec& field, int row, StringToken label) {
  root().Append(kFieldLabel).AddStyle({At(kLeft, RowTop(row))}).SetText(label);
  return root().Append(field).AddStyle({At(kFieldLeft, RowTop(row))});
}

void ConnectionPopup::ShowNotePanel(std::u16string file_name) {
  BeginStep();
  AddHeading(StringId::NetNoteTitle, StringId::NetLatestFile);
  AddCard(ImageId::NetDownload, std::move(file_name), StringId::NetDownloadQuestion);
  AddButtons({{StringId::NetDownloadOk, [this] { flow_->NetUpdateDownloadAndFlash(); }},
              {StringId::NetCancel, [this] { PopupClose(); }}});
  NetUpdateSwitchPanel();
}

void ConnectionPopup::ShowStatusPanel(Outcome outcome) {
  const StatusLines lines = LinesOf(outcome);
  BeginStep();
  AddHeading(StringId::NetConnectionTitle, {});
  AddCard(lines.picture, lines.headline, lines.advice);
  AddButtons({{StringId::NetOk, [this] { PopupClose(); }}});
  NetUpdateSwitchPanel();
}

void ConnectionPopup::AddCard(uint16_t picture, ItemText headline, ItemText text) {
  root().Append(kCard);
  root().Append(kCardIcon).AddStyle({Picture(picture)});
  root().Append(kCardHeadline).SetText(std::move(headline));
  root().Append(kCardText).SetText(std::move(text));
}

void ConnectionPopup::NetUpdateSwitchPanel() {
  password_.Clear();
  root().Append(kActivity);
  // This takes away any other popup, such as the one that led here.
  display().ReturnToCurrentPage();
  // What was typed during a long wait must not answer the new panel.
  display().DrawOnce(*this);
}

void ConnectionPopup::ShowActivity(StringToken text) {
  item(Id::Activity).SetText(text);
  display().DrawOnce(*this);
}

void ConnectionPopup::OnPppoeOk() {
  for (const Id id : {Id::Account, Id::Password}) item(id).control()->HandleCommand(BrowserAction::Enter);
  flow_->ConnectByPppoe(account_, SecretText(std::move(password_)));
}

// Each octet was stored when the focus left its field.
void ConnectionPopup::OnFixedIpOk() {
  flow_->ConnectByFixedIp({addresses_[kOwnAddress], addresses_[kSubnetMask], addresses_[kGateway]},
                          addresses_[kDnsServer]);
}

bool ConnectionPopup::OnClose() {
  // A typed password goes with its field.
  password_.Clear();
  if (ItemNode* field = root().Find(Id::Password)) field->control()->SetValue(std::u16string());
  return PopupPage::OnClose();
}

}  // namespace ovi
