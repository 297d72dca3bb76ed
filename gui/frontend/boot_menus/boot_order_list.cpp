#include "gui/frontend/boot_menus/boot_order_list.h"

#include "boot/boot_option_list.h"
#include "gui/frontend/boot_menus/boot_option_kind.h"
#include "gui/frontend/items/page.h"
#include "gui/frontend/run/edited_boot_order.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {
namespace {

// An option without a name goes by that of its variable.
std::u16string NameOf(uint16_t number) {
  const BootOption* option = BootOptionFindByNumber(number);
  const std::optional<std::u16string> name = option ? BootOptionGetName(*option) : std::nullopt;
  return name ? *name : BootOptions().VariableNameOf(number);
}

}  // namespace

void FillBootOrderList(ItemNode& list, const ItemSpec& row, std::span<const uint16_t> options) {
  list.RemoveChildren();
  for (const uint16_t number : options) {
    list.Append(row).AddStyle(BootKindIcon(BootOptionKind(number))).SetText(NameOf(number));
  }
  list.SetValue(ItemOrder(options.begin(), options.end()));
  list.OnCommit([&run = list.page()->run()](const ItemValue& order) {
    if (const auto* numbers = std::get_if<ItemOrder>(&order)) run.Get<EditedBootOrder>().Set(*numbers);
  });
  list.Refresh();
}

}  // namespace ovi
