#pragma once

#include <cstring>
#include <string>

#include "platform/memory.h"
#include "platform/uefi/runtime_services.h"

namespace ovi {

// constexpr VariableName kBootNext{u"BootNext", efi::kGlobalVariableGuid}; the text is borrowed.
struct VariableName {
  std::u16string_view name;
  Guid vendor;
};

Result<Bytes> ReadVariable(const VariableName& variable, uint32_t* attributes = nullptr);

// The variable as a plain value; nothing unless it has exactly that size.
template <typename T>
std::optional<T> ReadVariableAs(const VariableName& variable) {
  const Result<Bytes> data = ReadVariable(variable);
  if (!data || data->size() != sizeof(T)) return std::nullopt;
  T value;
  std::memcpy(&value, data->data(), sizeof(T));
  return value;
}

// As in the firmware, writing no bytes deletes.
Status WriteVariable(const VariableName& variable, uint32_t attributes, ByteSpan data);
Status DeleteVariable(const VariableName& variable);

struct ListedVariable {
  std::u16string name;
  Guid vendor;

  operator VariableName() const { return {name, vendor}; }
};

// Every variable, in the firmware's order; the walk ends at the first error.
std::vector<ListedVariable> ListVariables();

}  // namespace ovi
