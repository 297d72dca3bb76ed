#include "gui/frontend/review/change_list_popup.h"

#include "gui/frontend/items/theme.h"
#include "gui/frontend/review/change_log.h"
#include "resources/strings/advanced.h"
#include "resources/strings/boxes.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Title, Message, List, Ok, Cancel };

constexpr int kBandHeight = 410;
constexpr int kLeft = 256;
constexpr int kWidth = 512;
constexpr int kTop = theme::kPopupTop + 18;
constexpr int kButtonRow = theme::kPopupTop + kBandHeight - theme::kButtonHeight - 20;
constexpr int kCancelLeft = kLeft + kWidth - theme::kButtonWidth;
constexpr int kOkLeft = kCancelLeft - theme::kButtonGap - theme::kButtonWidth;

// The user only reads the list, so its highlight is no more than a place marker.
constexpr Style kChangeList = {
    theme::kListBox,
    Box(kLeft, kTop + 80, kWidth, 240),
    {Property::SizeToEntries, false},
    {Property::FocusedOutlineColor, theme::kAccent},
    {Property::HoveredFocusedOutlineColor, theme::kAccent},
    {Property::EntryFocusedTextColor, theme::kAccent},
    {Property::EntryFocusedBackgroundColor, theme::kAccentWash},
    {Property::EntryHoveredFocusedTextColor, theme::kAccent},
    {Property::EntryHoveredFocusedBackgroundColor, theme::kAccentWash},
};

constexpr ItemSpec kChangeListPopup = {
    .type = Popup,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand, Height(kBandHeight)}},
        {.type = TextLabel, .id = Id::Title, .style = {theme::kPopupTitle, At(kLeft, kTop), Width(kWidth)}},
        {.type = TextLabel, .id = Id::Message, .style = {theme::kPopupMessage, At(kLeft, kTop + 32), Width(kWidth)}},
        {.type = Image, .style = {theme::kRule, At(kLeft, kTop + 68), Width(kWidth)}},
        {.type = ListBox, .id = Id::List, .style = {kChangeList}},
        {.type = Button, .id = Id::Ok, .text = StringId::Ok, .style = {theme::kButton, At(kOkLeft, kButtonRow)}},
        {.type = Button,
         .id = Id::Cancel,
         .text = StringId::Cancel,
         .style = {theme::kButton, At(kCancelLeft, kButtonRow)}},
    }};

}  // namespace

void ChangeListPopup::ShowChanges(StringToken title, StringToken message, std::span<const std::u16string> lines,
                                  std::function<void()> on_ok) {
  std::vector<ItemText> entries(lines.begin(), lines.end());
  if (entries.empty()) entries.emplace_back(StringId::NoChanges);

  Build(kChangeListPopup);
  item(Id::Title).SetText(title);
  item(Id::Message).SetText(message);
  item(Id::List).SetOptions(std::move(entries)).SetValue(uint64_t{0});
  item(Id::Cancel).OnPress([this] { PopupClose(); });
  if (on_ok) {
    item(Id::Ok).OnPress(on_ok);
  } else {
    item(Id::Ok).RemoveFromParent();
  }
  Show(&item(on_ok ? Id::Ok : Id::Cancel));
}

void LastModifiedPopup::Open() {
  ShowChanges(StringId::LastModifiedTitle, StringId::LastModifiedMessage, ReadChangeLog());
}

}  // namespace ovi
