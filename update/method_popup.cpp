#include "update/method_popup.h"

#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/images/flash.h"
#include "resources/strings/flash.h"
#include "update/flash_page.h"
#include "update/online_update_role.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Storage, StorageTile, StorageMark, Internet, InternetTile, InternetMark, Next };

constexpr int kLeft = theme::kPopupLeft;
constexpr int kTileTop = theme::kPopupTop + 104;
constexpr int kTileWidth = 290;
constexpr int kTileHeight = 170;
constexpr int kRightTile = kLeft + theme::kPopupWidth - kTileWidth;
constexpr int kIconSize = 56;
constexpr int kIconInset = (kTileWidth - kIconSize) / 2;
constexpr int kMarkSize = 24;
constexpr int kMarkInset = kTileWidth - kMarkSize - 10;
constexpr int kCaptionHeight = 48;
constexpr int kPictureHeight = kTileHeight - kCaptionHeight;
constexpr int kIconTop = kTileTop + (kPictureHeight - kIconSize) / 2;

constexpr Style kTile = {Size(kTileWidth, kPictureHeight), Background(theme::kField)};
// Lets a click on the picture count as one on the button below it.
constexpr Style kTileCover = {theme::kFlatButton, theme::kNotFocusable, Size(kTileWidth, kPictureHeight)};
constexpr Style kMethodButton = {theme::kButton, Size(kTileWidth, kCaptionHeight)};
constexpr Style kMark = {Size(kMarkSize, kMarkSize), Picture(ImageId::FlashSelected)};

constexpr ItemSpec kMethodPopup = {
    .type = Popup,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand}},
        {.type = TextLabel, .text = StringId::FlashMethodTitle, .style = {theme::kPopupTitle}},
        {.type = TextLabel, .text = StringId::FlashMethodPrompt, .style = {theme::kPopupMessage}},
        {.type = Image, .style = {theme::kRule, At(kLeft, kTileTop - 20), Width(theme::kPopupWidth)}},

        {.type = Image, .style = {kTile, At(kLeft, kTileTop)}},
        {.type = Image,
         .style = {Box(kLeft + kIconInset, kIconTop, kIconSize, kIconSize), Picture(ImageId::FlashDrive)}},
        {.type = Image, .id = Id::StorageMark, .style = {kMark, At(kLeft + kMarkInset, kTileTop + 10)}},
        {.type = Button, .id = Id::StorageTile, .style = {kTileCover, At(kLeft, kTileTop)}},
        {.type = Button,
         .id = Id::Storage,
         .text = StringId::FlashViaStorage,
         .style = {kMethodButton, At(kLeft, kTileTop + kPictureHeight)}},

        {.type = Image, .style = {kTile, At(kRightTile, kTileTop)}},
        {.type = Image,
         .style = {Box(kRightTile + kIconInset, kIconTop, kIconSize, kIconSize), Picture(ImageId::FlashGlobe)}},
        {.type = Image, .id = Id::InternetMark, .style = {kMark, At(kRightTile + kMarkInset, kTileTop + 10)}},
        {.type = Button, .id = Id::InternetTile, .style = {kTileCover, At(kRightTile, kTileTop)}},
        {.type = Button,
         .id = Id::Internet,
         .text = StringId::FlashViaInternet,
         .style = {kMethodButton, At(kRightTile, kTileTop + kPictureHeight)}},

        {.type = Button,
         .id = Id::Next,
         .text = StringId::Next,
         .style = {theme::kButton, At(kLeft + theme::kPopupWidth - theme::kButtonWidth, kTileTop + kTileHeight + 24)}},
    }};

}  // namespace

void FlashMethodPopup::Open() {
  Build(kMethodPopup);
  for (const Id id : {Id::Storage, Id::StorageTile}) item(id).OnPress([this] { OnMethodPressed(Method::Storage); });
  for (const Id id : {Id::Internet, Id::InternetTile}) {
    item(id).OnPress([this] { OnMethodPressed(Method::Internet); });
    item(id).SetEnabled(run().Get<FlashPage>().online_update() != nullptr);
  }
  item(Id::Next).OnPress([this] { FlashMethodNext(); });
  Select(Method::None);
  Show();
}

void FlashMethodPopup::OnMethodPressed(Method method) { method == selection_ ? FlashMethodNext() : Select(method); }

void FlashMethodPopup::Select(Method method) {
  selection_ = method;
  item(Id::StorageMark).SetVisible(method == Method::Storage);
  item(Id::InternetMark).SetVisible(method == Method::Internet);
}

void FlashMethodPopup::FlashMethodNext() {
  FlashPage& utility = run().Get<FlashPage>();
  if (selection_ == Method::Storage) utility.ShowDrives();
  OnlineUpdateRole* online = utility.online_update();
  if (selection_ == Method::Internet && online && online->NetStackEnsureEnabled()) online->NetUpdateStart();
}

}  // namespace ovi
