#include "gui/frontend/boot_menus/device_list_page.h"

#include "gui/frontend/frame/plain_frame.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Title, Heading, Hint, ListArea, Exit };

constexpr int kColumnWidth = 320;
constexpr int kColumnTextWidth = kColumnWidth - frame::kLeftEdge - 20;
constexpr int kListTop = 110;
constexpr int kListLeft = 370;
constexpr int kListWidth = 616;
constexpr int kListHeight = 554;
// Leaves room for the scroll bar.
constexpr int kRowWidth = kListWidth - 16;
constexpr int kRowHeight = 50;
constexpr int kRowGap = 6;

constexpr ItemSpec kPage = {
    .type = PageContainer,
    .style = {frame::kRoot},
    .children = {
        frame::kPlainFrame,
        {.type = TextLabel, .id = Id::Title, .style = {frame::kPlainTitle}},
        {.type = Image,
         .style = {Box(0, frame::kContentTop, kColumnWidth, frame::kContentHeight), Background(theme::kPanel)}},
        {.type = Image,
         .style = {Box(kColumnWidth, frame::kContentTop, 1, frame::kContentHeight), Background(theme::kHairline)}},
        {.type = TextLabel,
         .id = Id::Heading,
         .style = {theme::kTitle, theme::kMiddle, TextColor(theme::kAccent),
                   Box(frame::kLeftEdge, kListTop, kColumnTextWidth, kRowHeight)}},
        {.type = TextLabel,
         .id = Id::Hint,
         .style = {theme::kWrapped, TextColor(theme::kDim), At(frame::kLeftEdge, kListTop + kRowHeight),
                   Width(kColumnTextWidth)}},
        {.type = PageContainer, .id = Id::ListArea, .style = {Box(kListLeft, kListTop, kListWidth, kListHeight)}},
        {.type = ItemRow,
         .style = {frame::kBottomBar},
         .children = {{.type = Button, .id = Id::Exit, .text = StringId::ExitButton, .style = {frame::kExitButton}}}},
    }};

constexpr Style kList = {theme::kScrollBar, Size(kListWidth, kListHeight), {Property::Spacing, kRowGap}};

constexpr Style kRowStyle = {
    theme::kFlatButton,
    Size(kRowWidth, kRowHeight),
    Align(HorizontalAlignment::Left),
    TextSize(theme::kLargeTextSize),
    Background(theme::kField),
    {Property::HoveredBackgroundColor, theme::kBand},
    {Property::HorizontalMargin, 10},
    {Property::LabelX, 10},
};

}  // namespace

constexpr ItemSpec DeviceListPage::kRow = {.type = Button, .style = {kRowStyle}};

ItemNode& DeviceListPage::BuildPage() {
  Build(kPage);
  item(Id::Title).SetText(form_.title);
  item(Id::Heading).SetText(form_.heading);
  item(Id::Hint).SetText(form_.hint);
  item(Id::Exit).OnPress([this] { OnClose(); });
  return item(Id::ListArea).Append({.type = form_.list_type, .style = {kList}});
}

bool DeviceListPage::OnClose() {
  Confirm(run(), form_.on_close);
  return true;
}

}  // namespace ovi
