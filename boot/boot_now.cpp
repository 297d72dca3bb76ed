#include "boot/boot_now.h"

#include "boot/boot_menu.h"
#include "boot/launch.h"
#include "boot/run_to_boot_state.h"
#include "core/hii_strings.h"
#include "core/setup_entry.h"
#include "core/variables/variable_cache.h"
#include "platform/board/post_services.h"
#include "platform/protocols.h"
#include "resources/strings/boot.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

std::vector<std::optional<std::u16string>>& Names() {
  static std::vector<std::optional<std::u16string>> names;
  return names;
}

bool IsEnabled(size_t position) { return !BootMenuEntryIsDisabled(position, EntryOrder::List, DisabledBy::Attributes); }

efi::MenuItem MenuItemFor(size_t position) {
  const std::optional<std::u16string>& name = Names()[position];
  const bool offered = name && IsEnabled(position);
  return {.text = offered ? HiiAddOrUpdateString(DriverHiiHandle(), *name) : efi::kMenuItemNotOffered, .key = {}};
}

// Positions rather than entries: what is launched may call setup, and delete an option there.
std::vector<uint16_t> EnabledPositions(EntryOrder order) {
  std::vector<uint16_t> positions;
  for (const BootMenuEntry& entry : BootMenuEntries(order)) {
    if (!entry.IsDisabled(DisabledBy::Attributes)) positions.push_back(entry.position);
  }
  return positions;
}

}  // namespace

Status BootMenuInit() {
  EnterSetupOnce();
  PublishBootMenuEntryCount();
  const Status status = VarLoadAllVariables();
  if (Failed(status)) return status;
  TextSetGeometry(kFullTextGeometry);

  Names().clear();
  for (const BootMenuEntry& entry : BootMenuEntries(EntryOrder::List)) Names().push_back(entry.Name());
  return status;
}

const std::vector<std::optional<std::u16string>>& BootNowList() { return Names(); }

std::optional<uint16_t>& BootOverrideIndex() {
  static std::optional<uint16_t> index;
  return index;
}

Status ChooseFromBootNowList() {
  BootOverrideIndex().reset();
  auto* const services = LocateProtocol<efi::PostServicesProtocol>();
  if (!services) return Status::NotFound;

  std::vector<efi::MenuItem> items;
  for (size_t position = 0; position < Names().size(); ++position) items.push_back(MenuItemFor(position));
  items.push_back({.text = StringId::EnterSetup, .key = {}});

  uint16_t selection = 0;
  const Status status = services->ShowMenu(DriverHiiHandle(), StringId::SelectBootDevice, StringId::BootMenuLegend,
                                           items.data(), static_cast<uint16_t>(items.size()), &selection);
  if (Failed(status)) return status;
  if (selection < Names().size()) {
    BootOverrideIndex() = selection;
  } else {
    RunToBoot().setup_requested = true;
  }
  return status;
}

void BootAllExceptSelected() {
  if (RunToBoot().setup_requested) return;
  const std::optional<uint16_t> selected = BootOverrideIndex();
  // An entry that fails to boot returns, and the next one is tried.
  if (selected) (void)BootMenuBootEntry(*selected);
  for (const uint16_t position : EnabledPositions(selected ? EntryOrder::List : EntryOrder::BootOrder)) {
    // As above.
    if (position != selected) (void)BootMenuBootEntry(position);
  }
}

}  // namespace ovi
