#include "boot/option_deletion.h"

#include <algorithm>

#include "boot/boot_menu.h"
#include "boot/boot_option_list.h"
#include "core/variables/variable_cache.h"
#include "platform/board/post_services.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

// An option that is switched off stands in the cached order as one of the markers.
OptionOrder CachedOrderWithout(const LoadOptionList& list, uint16_t number) {
  OptionOrder order = list.CachedOrder();
  auto place = std::ranges::find(order, number);
  if (place == order.end()) place = std::ranges::find(order, list.disabled_number());
  if (place != order.end()) order.erase(place);
  MoveHiddenOptionsBack(list, order);
  return order;
}

Status PublishCounts(const LoadOptionList& list) {
  const Status status = VarSetNumber(list.kind().count_index, 0, sizeof(uint16_t), list.size());
  if (&list != &BootOptions()) return status;
  return VarSetNumber(VariableIndex::BootMenuEntryCount, 0, sizeof(uint16_t), BootMenuGetEntryCount());
}

Status DeleteOption(LoadOptionList& list, uint16_t number, const char16_t* success_message) {
  auto* const services = LocateProtocol<efi::PostServicesProtocol>();
  const BootOption* const option = list.Find(number);
  Bytes* const cached = CurrentValues().Entry(list.kind().order_index);
  if (!services || !option || !cached || cached->empty()) return Status::NotFound;
  if (option->IsBbs()) return Status::Unsupported;

  *cached = ToVector(BytesOfElements(CachedOrderWithout(list, number)));
  list.Delete(number);
  const Status status = PublishCounts(list);
  if (Failed(status)) return status;
  uint8_t choice = 0;
  // The option is gone whether or not the box could say so.
  (void)services->ShowMessageBox(u"SUCCESS", success_message, efi::MessageBoxType::Ok, &choice);
  return Status::Success;
}

}  // namespace

Status DeleteBootOption(uint16_t number) {
  return DeleteOption(BootOptions(), number, u"Boot Option Deleted Successfully");
}

Status DeleteDriverOption(uint16_t number) {
  return DeleteOption(DriverOptions(), number, u"Driver Deleted Successfully");
}

}  // namespace ovi
