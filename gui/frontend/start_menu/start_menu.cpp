#include "gui/frontend/start_menu/start_menu.h"

#include "core/status_codes.h"
#include "gui/frontend/boot_menus/bbs_popup.h"
#include "gui/frontend/boot_menus/boot_popup.h"
#include "gui/frontend/frame/plain_frame.h"
#include "gui/frontend/run/boot_from_setup.h"
#include "gui/frontend/run/edited_boot_order.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/images/start_menu.h"
#include "resources/strings/boot.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Buttons };

constexpr std::u16string_view kShellOnDrive = u"shell.efi";

constexpr int kTileWidth = 195;
constexpr int kTileHeight = 122;
constexpr int kTileGap = 5;
constexpr int kTileCount = 5;
constexpr int kRowWidth = kTileCount * (kTileWidth + kTileGap) - kTileGap;
constexpr int kRowTop = 324;

constexpr ItemSpec kStartMenu = {
    .type = PageContainer,
    .style = {frame::kRoot},
    .children = {
        frame::kPlainFrame,
        {.type = TextLabel, .text = StringId::StartTitle, .style = {frame::kPlainTitle}},
        {.type = TextLabel,
         .text = StringId::StartQuestion,
         .style = {theme::kCentered, TextSize(theme::kDisplayTextSize), Box(0, kRowTop - 76, theme::kScreenWidth, 40)}},
        {.type = ScrollList,
         .id = Id::Buttons,
         .style = {Box((theme::kScreenWidth - kRowWidth) / 2, kRowTop, kRowWidth, kTileHeight),
                   {Property::Orientation, Orientation::Horizontal},
                   {Property::Spacing, kTileGap}}},
        {.type = TextLabel,
         .text = StringId::StartMenuHint,
         .style = {theme::kCentered, TextColor(theme::kDim),
                   Box(0, kRowTop + kTileHeight + 30, theme::kScreenWidth, 24)}},
    }};

constexpr Style kTile = {
    theme::kCentered,
    Size(kTileWidth, kTileHeight),
    {Property::TitleY, 70},
    {Property::HoveredTextColor, theme::kBright},
    {Property::FocusedTextColor, theme::kAccent},
    {Property::HoveredFocusedTextColor, theme::kAccent},
};

struct Tile {
  StartButton button;
  StringToken caption;
  uint16_t image;
  uint16_t hovered;
  uint16_t focused;
};

using namespace ImageId;

constexpr Tile kTiles[kTileCount] = {
    {StartButton::EnterSetup, StringId::EnterSetup, SetupTile, SetupTileHovered, SetupTileFocused},
    {StartButton::Continue, StringId::ContinueBooting, ContinueTile, ContinueTileHovered, ContinueTileFocused},
    {StartButton::Shell, StringId::LaunchShell, ShellTile, ShellTileHovered, ShellTileFocused},
    {StartButton::Boot, StringId::BootOrderTitle, BootTile, BootTileHovered, BootTileFocused},
    {StartButton::Bbs, StringId::BbsMenuTitle, BbsTile, BbsTileHovered, BbsTileFocused},
};

ItemNode& AddTile(ItemNode& list, const Tile& tile) {
  return list.Append({.type = Button,
                      .text = tile.caption,
                      .style = {kTile,
                                Picture(tile.image),
                                {Property::HoveredImage, tile.hovered},
                                {Property::FocusedImage, tile.focused},
                                {Property::HoveredFocusedImage, tile.focused}}});
}

}  // namespace

StartMenu::StartMenu(SetupRun& run) : Page(run), order_(ReadLayoutOrder()) { run.roles().start_menu = this; }

void StartMenu::Open() {
  if (!IsBuilt()) FrontPageBuild();
  display().SetCurrentPage(*this);
  Resume();
}

void StartMenu::OnSaved() {
  TraceIfFailed(FrontPageSaveLayoutOrder(order_), "The start menu's order could not be saved: %r\n");
}

void StartMenu::FrontPageBuild() {
  Build(kStartMenu);
  ItemNode& list = item(Id::Buttons);
  for (const uint16_t place : order_) {
    for (const Tile& tile : kTiles) {
      if (tile.button == StartButton{place}) AddTile(list, tile).OnPress([this, &tile] { Press(tile.button); });
    }
  }
  list.SetValue(order_).OnCommit([this](const ItemValue& order) { order_ = std::get<ItemOrder>(order); });
}

void StartMenu::Press(StartButton button) {
  switch (button) {
    case StartButton::EnterSetup:
      return FrontPageEnterSetup();
    case StartButton::Continue:
      return run().Stop();
    case StartButton::Shell:
      return FrontPageLaunchShell();
    case StartButton::Boot:
      return run().Get<BootPopup>().Open();
    case StartButton::Bbs:
      return run().Get<BbsPopup>().Open();
  }
}

void StartMenu::FrontPageEnterSetup() {
  // An order that the user dragged in the Boot popup and then did not save must not ride along with a later save.
  run().Get<EditedBootOrder>().Set({});
  TraceIfFailed(run().GuiRunSetup(), "Setup could not be opened: %r\n");
}

void StartMenu::FrontPageLaunchShell() { LaunchShellFromSetup(run(), kShellOnDrive); }

}  // namespace ovi
