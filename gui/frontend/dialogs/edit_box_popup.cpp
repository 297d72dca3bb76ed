#include "gui/frontend/dialogs/edit_box_popup.h"

#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/boxes.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Title, Prompt, Field, Ok, Cancel };

constexpr int kLeft = 222;
constexpr int kButtonRow = 526;

constexpr ItemSpec kEditBoxPopup = {
    .type = Popup,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand, Height(400)}},
        {.type = TextLabel, .id = Id::Title, .style = {theme::kPopupTitle, At(kLeft, 239), Width(512)}},
        {.type = TextLabel, .id = Id::Prompt, .style = {theme::kPopupMessage, At(kLeft, 275), Width(512)}},
        {.type = EditBox,
         .id = Id::Field,
         .style = {theme::kEditBox, TextSize(theme::kLargeTextSize), Box(kLeft, 475, 522, 30)}},
        {.type = Button, .id = Id::Ok, .text = StringId::Ok, .style = {theme::kButton, At(470, kButtonRow)}},
        {.type = Button, .id = Id::Cancel, .text = StringId::Cancel, .style = {theme::kButton, At(610, kButtonRow)}},
    }};

}  // namespace

std::optional<std::u16string> EditBoxPopup::ShowEditBox(ItemText title, ItemText prompt, std::u16string text,
                                                        size_t max_length) {
  Build(kEditBoxPopup);
  item(Id::Title).SetText(std::move(title));
  item(Id::Prompt).SetText(std::move(prompt));
  item(Id::Field).SetInfo(TextBounds{0, max_length}).SetValue(std::move(text)).OnCommit([this](const ItemValue& value) {
    if (const auto* entered = std::get_if<std::u16string>(&value)) answer_ = *entered;
    PopupClose();
  });
  item(Id::Ok).OnPress([this] {
    item(Id::Field).view()->OnKey(BrowserAction::Enter);
    PopupClose();
  });
  item(Id::Cancel).OnPress([this] { PopupClose(); });

  display().RunModal(*this);
  return std::exchange(answer_, std::nullopt);
}

}  // namespace ovi
