#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "boot/boot_option.h"
#include "core/model/variable_index.h"

namespace ovi {

// Option numbers, as BootOrder and DriverOrder hold them.
using OptionOrder = std::vector<uint16_t>;

// The boot options or the driver options, in the order in which the firmware lists their variables.
class LoadOptionList {
 public:
  // What tells the two lists apart.
  struct Kind {
    std::u16string_view prefix;
    VariableName order;
    VariableIndex order_index;
    VariableName count;
    VariableIndex count_index;
  };

  explicit LoadOptionList(const Kind& kind) : kind_(kind) {}

  const Kind& kind() const { return kind_; }
  std::u16string VariableNameOf(uint16_t number) const;

  // An option's address holds until the list is loaded again, or an option is deleted or brought back.
  auto begin() { return options_.begin(); }
  auto end() { return options_.end(); }
  auto begin() const { return options_.begin(); }
  auto end() const { return options_.end(); }
  size_t size() const { return options_.size(); }
  const BootOption& operator[](size_t position) const { return options_[position]; }
  BootOption* Find(uint16_t number);
  const BootOption* Find(uint16_t number) const;

  // Loading. Of two variables for one number, the one spelt as the standard says counts.
  void Clear();
  void Add(BootOption option);
  void FinishLoad(bool complete);
  // Whether the list holds every option that there is. Only then may the order be rewritten from it.
  bool complete() const { return complete_; }

  // A number that no option has. In the cached order it stands in for every option that is switched off.
  uint16_t& disabled_number() { return disabled_number_; }
  uint16_t disabled_number() const { return disabled_number_; }

  OptionOrder StoredOrder() const;
  OptionOrder CachedOrder() const;

  // A deleted option leaves the list at once, but its variable stays until the deletion is committed.
  void Delete(uint16_t number);
  Status CommitDeletions();
  void UndoDeletions();

 private:
  static constexpr uint16_t kHighestNumber = 0xFFFF;

  struct Deleted {
    size_t position;
    BootOption option;
  };

  Kind kind_;
  std::vector<BootOption> options_;
  std::vector<Deleted> deleted_;
  uint16_t disabled_number_ = kHighestNumber;
  bool complete_ = false;
};

}  // namespace ovi
