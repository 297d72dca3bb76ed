#include "update/step_popup.h"

#include "resources/images/flash.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

constexpr int kLeft = theme::kPopupLeft;
constexpr int kTileGap = 20;
constexpr int kCaptionHeight = 48;
constexpr int kPictureHeight = StepPopup::kBodyHeight - kCaptionHeight;
constexpr int kMarkSize = 24;
constexpr int kMarkInset = 10;

constexpr ItemSpec kEmptyStep = {.type = Popup,
                                 .style = {theme::kFullScreen},
                                 .children = {theme::kPopupShade, {.type = Image, .style = {theme::kPopupBand}}}};
constexpr ItemSpec kTitle = {.type = TextLabel, .style = {theme::kPopupTitle}};
constexpr ItemSpec kPrompt = {.type = TextLabel, .style = {theme::kPopupMessage}};
constexpr ItemSpec kRule = {.type = Image,
                            .style = {theme::kRule, At(kLeft, StepPopup::kBodyTop - 20), Width(theme::kPopupWidth)}};
constexpr ItemSpec kButton = {.type = Button, .style = {theme::kButton}};

constexpr ItemSpec kTileGround = {.type = Image, .style = {Background(theme::kField)}};
constexpr ItemSpec kTileIcon = {.type = Image, .style = {Size(StepPopup::kIconSize, StepPopup::kIconSize)}};
constexpr ItemSpec kTileMark = {.type = Image, .style = {Size(kMarkSize, kMarkSize), Picture(ImageId::FlashSelected)}};
// Lets a click on the picture count as one on the button below it.
constexpr ItemSpec kTileCover = {.type = Button, .style = {theme::kFlatButton, theme::kNotFocusable}};

}  // namespace

void StepPopup::BeginStep() {
  Build(kEmptyStep);
  tiles_.clear();
  selection_.reset();
}

void StepPopup::AddHeading(ItemText title, ItemText prompt) {
  root().Append(kTitle).SetText(std::move(title));
  root().Append(kPrompt).SetText(std::move(prompt));
  root().Append(kRule);
}

void StepPopup::AddTiles(std::vector<Tile> tiles) {
  const int count = static_cast<int>(tiles.size());
  const auto left_of = [count](int index) { return kLeft + index * (theme::kPopupWidth + kTileGap) / count; };
  for (int i = 0; i < count; ++i) AddTile(std::move(tiles[i]), left_of(i), left_of(i + 1) - left_of(i) - kTileGap);
}

void StepPopup::AddTile(Tile tile, int left, int width) {
  const StyleEntry picture_area = Box(left, kBodyTop, width, kPictureHeight);
  root().Append(kTileGround).AddStyle({picture_area});
  root().Append(kTileIcon).AddStyle(
      {At(left + (width - kIconSize) / 2, kBodyTop + (kPictureHeight - kIconSize) / 2), Picture(tile.picture)});
  ItemNode& mark = root().Append(kTileMark);
  mark.AddStyle({At(left + width - kMarkSize - kMarkInset, kBodyTop + kMarkInset)}).SetVisible(false);

  const Action press = [this, index = tiles_.size()] { OnTilePressed(index); };
  root().Append(kTileCover).AddStyle({picture_area}).OnPress(press).SetEnabled(tile.enabled);
  ItemNode& button = root().Append(kButton).AddStyle({Box(left, kBodyTop + kPictureHeight, width, kCaptionHeight)});
  button.SetText(tile.caption).OnPress(press).SetEnabled(tile.enabled);
  tiles_.push_back({std::move(tile.action), &mark});
}

void StepPopup::AddButtons(std::initializer_list<StepButton> buttons) {
  constexpr int kPitch = theme::kButtonWidth + theme::kButtonGap;
  int left = kLeft + theme::kPopupWidth + theme::kButtonGap - static_cast<int>(buttons.size()) * kPitch;
  for (const StepButton& button : buttons) {
    root().Append(kButton).AddStyle({At(left, kButtonTop)}).SetText(button.text).OnPress(button.action);
    left += kPitch;
  }
}

void StepPopup::OnTilePressed(size_t index) {
  if (index == selection_) return TakeSelectedTile();
  selection_ = index;
  for (size_t i = 0; i < tiles_.size(); ++i) tiles_[i].mark->SetVisible(i == index);
}

void StepPopup::TakeSelectedTile() {
  if (!selection_) return;
  // A copy, since the action may begin the next step.
  const Action action = tiles_[*selection_].action;
  action();
}

}  // namespace ovi
