#include "gui/frontend/run/edited_boot_order.h"

#include <algorithm>

#include "base/bytes.h"
#include "core/variables/variable_cache.h"
#include "platform/uefi/load_option.h"

namespace ovi {
namespace {

Bytes Rearranged(ByteSpan variable, const ItemOrder& dragged) {
  ItemOrder order = ElementsOf<uint16_t>(variable);
  std::vector<size_t> places;
  ItemOrder moved;
  for (const uint16_t option : dragged) {
    // An option that has gone meanwhile has no place; one that is listed twice has two.
    for (size_t place = 0; place < order.size(); ++place) {
      if (order[place] != option || std::find(places.begin(), places.end(), place) != places.end()) continue;
      places.push_back(place);
      moved.push_back(option);
      break;
    }
  }
  std::sort(places.begin(), places.end());
  for (size_t i = 0; i < places.size(); ++i) order[places[i]] = moved[i];
  return ToVector(BytesOfElements(order));
}

}  // namespace

void EditedBootOrder::OviSyncBootOrder() {
  const ItemOrder dragged = std::exchange(options_, {});
  Bytes* cached = CurrentValues().Entry(VariableIndex::BootOrder);
  if (!dragged.empty() && cached) *cached = Rearranged(*cached, dragged);
}

Status EditedBootOrder::WriteBootOrder() {
  if (options_.empty()) return Status::Success;
  const Result<Bytes> stored = ReadVariable(efi::kBootOrderVariable);
  if (!stored) return stored.status();
  const Status status = WriteVariable(efi::kBootOrderVariable, efi::kVariableStored, Rearranged(*stored, options_));
  if (Failed(status)) return status;
  options_.clear();
  // Or the next save would bring the old order back.
  VarRefreshCacheEntry(VariableIndex::BootOrder);
  return status;
}

}  // namespace ovi
