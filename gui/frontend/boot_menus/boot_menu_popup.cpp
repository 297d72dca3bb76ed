#include "gui/frontend/boot_menus/boot_menu_popup.h"

#include "boot/boot_menu.h"
#include "boot/launch.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/boot_from_setup.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/board/board_item_control.h"
#include "resources/strings/boxes.h"
#include "resources/strings/menus.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { Entries, Cancel };

constexpr int kTop = 174;
constexpr int kHeight = 420;
constexpr int kLeft = 212;
constexpr int kWidth = 600;

constexpr ItemSpec kBootMenu = {
    .type = Popup,
    .style = {theme::kFullScreen},
    .children = {
        theme::kPopupShade,
        {.type = Image, .style = {theme::kPopupBand, At(0, kTop), Height(kHeight)}},
        {.type = TextLabel,
         .text = StringId::BootMenuTitle,
         .style = {theme::kTitle, Box(kLeft, kTop + 16, kWidth, 28)}},
        {.type = Image, .style = {theme::kRule, At(kLeft, kTop + 50), Width(kWidth)}},
        {.type = ListBox,
         .id = Id::Entries,
         .style = {theme::kListBox,
                   Box(kLeft, kTop + 62, kWidth, 288),
                   {Property::EntryHeight, 32},
                   {Property::SizeToEntries, false}}},
        {.type = Button,
         .id = Id::Cancel,
         .text = StringId::Cancel,
         .style = {theme::kButton, At(kLeft + kWidth - theme::kButtonWidth, kTop + kHeight - 55)}},
    }};

}  // namespace

BootMenuPopup::BootMenuPopup(SetupRun& run) : PopupPage(run) {
  run.hot_keys().Add(efi::ScanCode::F8, [this] { HotKeyBootMenu(); });
}

void BootMenuPopup::HotKeyBootMenu() {
  const std::optional<efi::BoardItemControl> board = efi::ReadBoardItemControl();
  if (board && board->boot_menu_key != 0 && run().OviPageShown()) Open();
}

void BootMenuPopup::Open() {
  if (BootMenuGetEntryCount() == 0) {
    run().Get<ConfirmBox>().ShowMessageBox(StringId::BootMenuTitle, StringId::NoBootableDevices);
    return;
  }

  std::vector<ItemText> names;
  std::vector<uint16_t> positions;
  for (const BootMenuEntry& entry : BootMenuEntries(EntryOrder::BootOrder)) {
    const std::optional<std::u16string> name = entry.Name();
    if (!name || entry.IsDisabled(DisabledBy::Attributes)) continue;
    names.emplace_back(*name);
    positions.push_back(entry.position);
  }

  Build(kBootMenu);
  item(Id::Entries).SetOptions(std::move(names)).SetValue(uint64_t{0});
  item(Id::Entries).OnChoice([this, positions = std::move(positions)](uint64_t row) {
    // An option that does not boot returns the user to setup, where the boot path has said why.
    (void)BootFromSetup(run(), [&] { return BootMenuBootEntry(positions[row]); });
  });
  item(Id::Cancel).OnPress([this] { PopupClose(); });
  Show();
}

}  // namespace ovi
