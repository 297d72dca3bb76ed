#include "boot/order_variables.h"

#include <algorithm>
#include <functional>

#include "boot/boot_option_list.h"
#include "boot/legacy_groups.h"
#include "boot/order_defaults.h"
#include "boot/order_edits.h"
#include "boot/order_saving.h"
#include "core/announcements.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

LoadOptionList& ListOf(VariableIndex order) {
  return order == VariableIndex::BootOrder ? BootOptions() : DriverOptions();
}

void MarkDisabledOptions(const LoadOptionList& list, Bytes& value) {
  OptionOrder order = ElementsOf<uint16_t>(value);
  // The stored order lacks options when it could not be written at POST, and a save would switch those off.
  if (list.complete()) AppendMissingOptions(list, order);
  for (uint16_t& number : order) {
    const BootOption* const option = list.Find(number);
    if (option && !option->active() && !option->hidden()) number = list.disabled_number();
  }
  value = ToVector(BytesOfElements(order));
}

void MarkDisabledDevices(Bytes& value) {
  for (LegacyGroup& group : ParseLegacyOrder(value).groups) {
    std::ranges::replace_if(group.entries, std::not_fn(IsEnabledEntry), DisabledBootNumber());
    group.StoreIn(value);
  }
}

void LoadDefaultLegacyDevOrder(Bytes& cached, ByteSpan default_order) {
  OrderLegacyGroupsByBootOrder(cached, default_order);
  MarkDisabledDevices(cached);
  Bytes stored = VarGetNvram(VariableIndex::LegacyDevOrder);
  MarkDisabledDevices(stored);
  if (stored != cached) AnnounceEvent(announcement::kBootOrderChanged);
}

class BootOrders final : public OrderVariables {
 public:
  void MarkDisabledEntries(VariableIndex order, Bytes& value) override {
    if (order == VariableIndex::LegacyDevOrder) return MarkDisabledDevices(value);
    // With the stored order back in the cache, a deletion that was not saved is gone like any other edit.
    ListOf(order).UndoDeletions();
    MarkDisabledOptions(ListOf(order), value);
  }

  Result<Bytes> Edit(VariableIndex order, ByteSpan cached, size_t offset, uint16_t entry) override {
    if (order == VariableIndex::LegacyDevOrder) return LegacyOrderSetEntry(cached, offset, entry);
    const LoadOptionList& list = ListOf(order);
    OptionOrder edited = ElementsOf<uint16_t>(cached);
    const BootOption* const option = list.Find(entry);
    const bool is_choice = option ? !option->dropped : entry == list.disabled_number();
    if (!is_choice || !EditOrder(edited, offset / sizeof(uint16_t), entry, list.disabled_number())) {
      return Status::InvalidParameter;
    }
    return ToVector(BytesOfElements(edited));
  }

  Status Save(VariableIndex order) override {
    return order == VariableIndex::LegacyDevOrder ? SaveBootOrderVariables() : SaveOptionOrder(ListOf(order));
  }

  Bytes ConvertDefaultLegacyDevOrder(ByteSpan stored_default) override {
    return ovi::ConvertDefaultLegacyDevOrder(stored_default);
  }

  void LoadDefault(VariableIndex order, ByteSpan default_order) override {
    Bytes* const cached = CurrentValues().Entry(order);
    if (!cached) return;
    if (order == VariableIndex::LegacyDevOrder) return LoadDefaultLegacyDevOrder(*cached, default_order);
    if (!ListOf(order).complete()) return;
    *cached = ToVector(BytesOfElements(FitDefaultOrder(ListOf(order), ElementsOf<uint16_t>(default_order))));
  }

  bool HasCurrentLegacyGroup() override { return CurrentBbsOption() != nullptr; }
  void PublishCurrentLegacyGroup() override { ovi::PublishCurrentLegacyGroup(); }
};

}  // namespace

OrderVariables& TheOrderVariables() {
  static BootOrders orders;
  return orders;
}

}  // namespace ovi
