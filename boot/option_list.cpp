#include "boot/option_list.h"

#include <algorithm>

#include "base/format.h"
#include "core/variables/variable_cache.h"

namespace ovi {

std::u16string LoadOptionList::VariableNameOf(uint16_t number) const { return Format(u"%s%04X", kind_.prefix, number); }

const BootOption* LoadOptionList::Find(uint16_t number) const {
  const auto found = std::ranges::find(options_, number, &BootOption::number);
  return found != options_.end() ? &*found : nullptr;
}

BootOption* LoadOptionList::Find(uint16_t number) { return const_cast<BootOption*>(std::as_const(*this).Find(number)); }

void LoadOptionList::Clear() {
  options_.clear();
  deleted_.clear();
  disabled_number_ = kHighestNumber;
  complete_ = false;
}

void LoadOptionList::Add(BootOption option) {
  BootOption* const twin = Find(option.number);
  if (!twin) {
    options_.push_back(std::move(option));
  } else if (option.variable_name == VariableNameOf(option.number)) {
    *twin = std::move(option);
  }
}

void LoadOptionList::FinishLoad(bool complete) {
  while (disabled_number_ > 0 && Find(disabled_number_)) --disabled_number_;
  complete_ = complete;
}

OptionOrder LoadOptionList::StoredOrder() const { return ElementsOf<uint16_t>(ReadVariable(kind_.order).value_or({})); }

OptionOrder LoadOptionList::CachedOrder() const { return ElementsOf<uint16_t>(VarGetCachedOrNvram(kind_.order_index)); }

void LoadOptionList::Delete(uint16_t number) {
  const auto found = std::ranges::find(options_, number, &BootOption::number);
  if (found == options_.end()) return;
  deleted_.push_back({static_cast<size_t>(found - options_.begin()), std::move(*found)});
  options_.erase(found);
}

Status LoadOptionList::CommitDeletions() {
  Status result = Status::Success;
  std::erase_if(deleted_, [&result](const Deleted& deleted) {
    const Status status = DeleteVariable(deleted.option.variable());
    const bool gone = Succeeded(status) || status == Status::NotFound;
    if (!gone && Succeeded(result)) result = status;
    return gone;
  });
  return result;
}

void LoadOptionList::UndoDeletions() {
  for (; !deleted_.empty(); deleted_.pop_back()) {
    Deleted& last = deleted_.back();
    const auto position = static_cast<ptrdiff_t>(std::min(last.position, options_.size()));
    options_.insert(options_.begin() + position, std::move(last.option));
  }
}

}  // namespace ovi
