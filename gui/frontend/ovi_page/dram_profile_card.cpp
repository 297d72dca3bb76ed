#include "gui/frontend/ovi_page/dram_profile_card.h"

#include <algorithm>

#include "gui/frontend/items/item_node.h"
#include "gui/frontend/ovi_page/ovi_layout.h"
#include "platform/board/board_services.h"
#include "platform/protocols.h"
#include "resources/strings/ovi.h"

namespace ovi {
namespace {

using ovi_layout::Id;
using Service = efi::DramProfileProtocol;

// The last is always "Disabled".
std::vector<ItemText> OptionsOf(const Service* service) {
  using enum Service::Support;
  const Service::Support support = service ? service->GetSupport() : None;
  std::vector<ItemText> options;
  if (support == First || support == Both) options.emplace_back(StringId::FirstDramProfile);
  if (support == Second || support == Both) options.emplace_back(StringId::SecondDramProfile);
  options.emplace_back(StringId::NoDramProfile);
  return options;
}

uint64_t Selection(const Service* service, size_t disabled) {
  uint8_t selection = Service::kNoSelection;
  // A selection that cannot be read stays the first profile, which the card then shows.
  if (disabled > 0) (void)service->GetSelection(&selection);
  return std::min<size_t>(selection, disabled);
}

std::u16string Description(const Service* service, size_t disabled) {
  const std::u16string_view field = Selection(service, disabled) == disabled
                                        ? u"Disabled"
                                        : std::u16string_view(service->description, std::size(service->description));
  const std::u16string_view text = field.substr(0, field.find(u'\0'));
  return text == u"Disabled" ? ItemText(StringId::NoDramProfile).Resolve() : std::u16string(text);
}

}  // namespace

void BindDramProfileCard(ItemNode& page) {
  const Service* service = LocateProtocol<Service>();
  std::vector<ItemText> options = OptionsOf(service);
  const size_t disabled = options.size() - 1;

  ItemNode& name = page[Id::DramProfileName];
  name.SetValueSource([=] { return Description(service, disabled); });
  page[Id::DramProfile]
      .SetOptions(std::move(options))
      .SetValueSource([=] { return Selection(service, disabled); })
      .OnChoice([service, &name](uint64_t option) {
        // The card shows what the service reports at the next refresh, so a refusal shows as the old choice.
        if (service) (void)service->Select(static_cast<uint8_t>(option));
        name.Refresh();
      });
}

}  // namespace ovi
