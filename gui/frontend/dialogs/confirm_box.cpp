#include "gui/frontend/dialogs/confirm_box.h"

#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/boxes.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Title, Message, Ok, Cancel };

constexpr int kButtonRow = 534;
constexpr Style kLoneButton = {At(480, kButtonRow)};

constexpr ItemSpec kConfirmBox = {
    .type = Popup,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand}},
        {.type = TextLabel, .id = Id::Title, .style = {theme::kPopupTitle}},
        {.type = TextLabel, .id = Id::Message, .style = {theme::kPopupMessage}},
        {.type = Button, .id = Id::Ok, .text = StringId::Ok, .style = {theme::kButton, At(520, kButtonRow)}},
        {.type = Button, .id = Id::Cancel, .text = StringId::Cancel, .style = {theme::kButton, At(660, kButtonRow)}},
    }};

}  // namespace

void ConfirmBox::Ask(ItemText title, ItemText message, std::function<void()> on_ok, std::function<void()> on_cancel) {
  const std::function<void()> go_back = [this] { display().ReturnToCurrentPage(); };
  Fill(std::move(title), std::move(message), efi::MessageBoxType::OkCancel);
  item(Id::Ok).OnPress(on_ok ? on_ok : go_back);
  item(Id::Cancel).OnPress(on_cancel ? on_cancel : go_back);
  Show();
}

void ConfirmBox::Tell(ItemText title, ItemText message, std::function<void()> on_close) {
  Fill(std::move(title), std::move(message), efi::MessageBoxType::Ok);
  item(Id::Ok).OnPress(on_close);
  on_escape_ = std::move(on_close);
  Show();
}

MessageBoxAnswer ConfirmBox::ShowMessageBox(ItemText title, ItemText message, efi::MessageBoxType type) {
  ++shown_count_;
  answer_ = MessageBoxAnswer::CancelOrNo;
  Fill(std::move(title), std::move(message), type);
  item(Id::Cancel).OnPress([this] { PopupClose(); });
  item(Id::Ok).OnPress([this] {
    answer_ = MessageBoxAnswer::OkOrYes;
    PopupClose();
  });
  display().RunModal(*this);
  // A box that this one interrupted has ended with it, and was not answered.
  return std::exchange(answer_, MessageBoxAnswer::CancelOrNo);
}

void ConfirmBox::Fill(ItemText title, ItemText message, efi::MessageBoxType type) {
  Build(kConfirmBox);
  on_escape_ = nullptr;
  item(Id::Title).SetText(std::move(title));
  item(Id::Message).SetText(std::move(message));
  if (type == efi::MessageBoxType::Ok) {
    item(Id::Ok).AddStyle(kLoneButton);
    item(Id::Cancel).SetVisible(false);
  } else if (type == efi::MessageBoxType::YesNo) {
    item(Id::Ok).SetText(StringId::Yes);
    item(Id::Cancel).SetText(StringId::No);
  }
}

bool ConfirmBox::OnClose() {
  if (!on_escape_) return PopupPage::OnClose();
  std::exchange(on_escape_, nullptr)();
  return true;
}

}  // namespace ovi
