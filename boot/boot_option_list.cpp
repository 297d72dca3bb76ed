#include "boot/boot_option_list.h"

#include <algorithm>

#include "base/containers.h"
#include "base/text.h"
#include "boot/boot_flow.h"
#include "boot/boot_menu.h"
#include "boot/device_names.h"
#include "boot/key_options.h"
#include "boot/legacy_groups.h"
#include "boot/option_names.h"
#include "core/status_codes.h"
#include "core/variables/variable_cache.h"
#include "platform/board/browser_variables.h"
#include "platform/uefi/device_path_nodes.h"

namespace ovi {
namespace {

constexpr LoadOptionList::Kind kBootKind = {
    .prefix = u"Boot",
    .order = efi::kBootOrderVariable,
    .order_index = VariableIndex::BootOrder,
    .count = efi::kBootOptionCount,
    .count_index = VariableIndex::BootOptionCount,
};

constexpr LoadOptionList::Kind kDriverKind = {
    .prefix = u"Driver",
    .order = efi::kDriverOrderVariable,
    .order_index = VariableIndex::DriverOrder,
    .count = efi::kDriverOptionCount,
    .count_index = VariableIndex::DriverOptionCount,
};

void LoadOption(LoadOptionList& list, uint16_t number, std::u16string_view name) {
  std::optional<BootOption> option =
      ParseBootOption(number, ReadVariable({name, efi::kGlobalVariableGuid}).value_or({}));
  if (!option) return;
  option->variable_name = name;
  list.Add(std::move(*option));
}

void LoadFirstBootOption() {
  const OptionOrder order = BootOptions().CachedOrder();
  if (!order.empty()) LoadOption(BootOptions(), order.front(), BootOptions().VariableNameOf(order.front()));
}

void LoadAllOptions(const OptionNameMatcher& matcher) {
  for (const ListedVariable& variable : ListVariables()) {
    for (LoadOptionList* list : {&BootOptions(), &DriverOptions()}) {
      if (const auto number = matcher.Match(variable, list->kind().prefix)) LoadOption(*list, *number, variable.name);
    }
    if (matcher.Match(variable, kKeyOptionPrefix)) AddKeyOption(variable.name);
  }
  // The listing ends at the firmware's first error. That must not cost the orders the options that it did not reach.
  for (LoadOptionList* list : {&BootOptions(), &DriverOptions()}) {
    for (const uint16_t number : list->StoredOrder()) {
      if (!list->Find(number)) LoadOption(*list, number, list->VariableNameOf(number));
    }
  }
}

void AppendMediaSize(BootOption& option) {
  using namespace efi::path;
  if (!option.path.HasAnyOf({kAtapi, kUsb, kSata, kNvme, kLegacyDrive})) return;
  if (const std::optional<std::u16string> suffix = GetDeviceSizeSuffix(option.path)) {
    option.description = std::u16string(WithoutTrailingSpaces(option.description)) + *suffix;
  }
}

// Every option once: the active ones as the stored order has them, then the other active ones, then the inactive ones.
// The boot pass stops at the first inactive option, and the save counts on finding those in list order.
OptionOrder NormalOrder(const LoadOptionList& list) {
  OptionOrder order;
  const auto append = [&order](const BootOption* option, bool active) {
    if (option && option->active() == active && !Contains(order, option->number)) order.push_back(option->number);
  };
  for (const uint16_t number : list.StoredOrder()) append(list.Find(number), true);
  for (const BootOption& option : list) append(&option, true);
  for (const BootOption& option : list) append(&option, false);
  MoveHiddenOptionsBack(list, order);
  return order;
}

void WriteOrderAndCount(const LoadOptionList& list) {
  const OptionOrder order = NormalOrder(list);
  const Status written = WriteVariable(list.kind().order, efi::kVariableStored, BytesOfElements(order));
  // An empty order is written by deleting the variable, which a board without such options never had.
  if (!order.empty() || written != Status::NotFound)
    TraceIfFailed(written, "The option order could not be written: %r\n");
  // The count is for the board's forms, which count the options themselves when it is missing.
  (void)WriteVariable(list.kind().count, efi::kVariableBootServiceAccess, BytesOf(static_cast<uint16_t>(list.size())));
}

void NormaliseBootOrder() {
  WriteOrderAndCount(BootOptions());
  RebuildLegacyGroups();
  VarRefreshCacheEntry(VariableIndex::BootOrder);
  VarRefreshCacheEntry(VariableIndex::LegacyDevOrder);
  PublishBootMenuEntryCount();
}

void NormaliseDriverOrder() {
  WriteOrderAndCount(DriverOptions());
  VarRefreshCacheEntry(VariableIndex::DriverOrder);
}

}  // namespace

LoadOptionList& BootOptions() {
  static LoadOptionList list(kBootKind);
  return list;
}

LoadOptionList& DriverOptions() {
  static LoadOptionList list(kDriverKind);
  return list;
}

bool& HideHiddenOptions() {
  static bool hide = false;
  return hide;
}

Status LoadBootOptionList() {
  BootOptions().Clear();
  DriverOptions().Clear();
  const std::optional<OptionNameMatcher> matcher = OptionNameMatcher::Locate();
  if (!matcher) return Status::NotFound;
  KeyOptions().clear();

  const bool complete = ReadBootFlowVariable() != BootFlowCode::ReturnToCaller;
  if (complete) {
    LoadAllOptions(*matcher);
  } else {
    LoadFirstBootOption();
  }
  for (BootOption& option : BootOptions()) AppendMediaSize(option);
  BootOptions().FinishLoad(complete);
  DriverOptions().FinishLoad(complete);

  if (complete) {
    NormaliseBootOrder();
    NormaliseDriverOrder();
  }
  return Status::Success;
}

std::optional<std::u16string> BootOptionGetName(const BootOption& option) {
  return option.IsBbs() ? GetLegacyDevOrderName(option) : option.description;
}

void MoveHiddenOptionsBack(const LoadOptionList& list, OptionOrder& order) {
  BringToFront(order, [&list](uint16_t number) {
    const BootOption* option = list.Find(number);
    return !option || !IsLeftOut(*option);
  });
}

}  // namespace ovi
