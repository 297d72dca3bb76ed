#include "gui/frontend/dialogs/menu_popup.h"

#include <algorithm>

#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/boxes.h"
#include "resources/strings/flash.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Title, Message, Entries, Ok, Cancel };

constexpr int kTop = 144;
constexpr int kHeight = 480;
constexpr int kLeft = 256;
constexpr int kWidth = 512;
constexpr int kButtonRow = kTop + kHeight - 55;
constexpr int kCancelLeft = kLeft + kWidth - theme::kButtonWidth;
constexpr int kOkLeft = kCancelLeft - theme::kButtonGap - theme::kButtonWidth;

constexpr ItemSpec kMenuPopup = {
    .type = Popup,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand, At(0, kTop), Height(kHeight)}},
        // Its own title until a caller names one.
        {.type = TextLabel,
         .id = Id::Title,
         .text = StringId::SelectFileSystem,
         .style = {theme::kTitle, Box(kLeft, kTop + 16, kWidth, 28)}},
        {.type = TextLabel, .id = Id::Message, .style = {TextColor(theme::kDim), Box(kLeft, kTop + 48, kWidth, 60)}},
        {.type = Image, .style = {theme::kRule, At(kLeft, kTop + 112), Width(kWidth)}},
        {.type = ListBox,
         .id = Id::Entries,
         .style = {theme::kListBox, Box(kLeft, kTop + 124, kWidth, 286), {Property::SizeToEntries, false}}},
        {.type = Button, .id = Id::Ok, .text = StringId::Ok, .style = {theme::kButton, At(kOkLeft, kButtonRow)}},
        {.type = Button,
         .id = Id::Cancel,
         .text = StringId::Cancel,
         .style = {theme::kButton, At(kCancelLeft, kButtonRow)}},
    }};

bool IsOffered(const efi::MenuItem& item) {
  return item.kind != efi::MenuItemKind::Hidden && item.kind != efi::MenuItemKind::ExitKey;
}

}  // namespace

MenuPopup::MenuPopup(SetupRun& run) : PopupPage(run) { run.roles().menu_popup = this; }

Result<uint16_t> MenuPopup::ShowMenuPopup(efi::HiiHandle package, StringToken title, StringToken message,
                                          std::span<efi::MenuItem> items) {
  std::vector<size_t> positions;
  std::vector<ItemText> entries;
  for (size_t position = 0; position < items.size(); ++position) {
    efi::MenuItem& item = items[position];
    if (item.text == efi::kMenuItemNotOffered) item.kind = efi::MenuItemKind::Hidden;
    if (!IsOffered(item)) continue;
    positions.push_back(position);
    entries.emplace_back(package, item.text);
  }
  if (entries.empty()) {
    run().Get<ConfirmBox>().Ask(StringId::Error, StringId::NoValidFile, nullptr);
    return Status::Unsupported;
  }

  const std::optional<size_t> chosen = FileSystemPopupRun({package, title}, {package, message}, std::move(entries));
  if (!chosen) return Status::Unsupported;
  // Callers tell their items apart by the string.
  const StringToken text = items[positions[*chosen]].text;
  const auto first = std::find_if(items.begin(), items.end(), [text](const auto& item) { return item.text == text; });
  return static_cast<uint16_t>(first - items.begin());
}

std::optional<size_t> MenuPopup::FileSystemPopupRun(ItemText title, ItemText message, std::vector<ItemText> entries) {
  chosen_.reset();
  Build(kMenuPopup);
  item(Id::Title).SetText(std::move(title));
  item(Id::Message).SetText(std::move(message));
  item(Id::Entries).SetOptions(std::move(entries)).SetValue(uint64_t{0});
  item(Id::Entries).OnChoice([this](uint64_t index) {
    chosen_ = index;
    PopupClose();
  });
  item(Id::Ok).OnPress([this] { PopupClose(); });
  item(Id::Cancel).OnPress([this] { PopupClose(); });
  display().RunModal(*this);
  return std::exchange(chosen_, std::nullopt);
}

}  // namespace ovi
