#include "platform/variables.h"

#include "platform/firmware.h"

namespace ovi {

Result<Bytes> ReadVariable(const VariableName& variable, uint32_t* attributes) {
  const std::u16string name(variable.name);
  size_t size = 0;
  Status status = RuntimeServices().GetVariable(name.c_str(), &variable.vendor, attributes, &size, nullptr);
  if (status != Status::BufferTooSmall) return Failed(status) ? status : Status::NotFound;
  Bytes data(size);
  status = RuntimeServices().GetVariable(name.c_str(), &variable.vendor, attributes, &size, data.data());
  if (Failed(status)) return status;
  data.resize(size);
  return data;
}

Status WriteVariable(const VariableName& variable, uint32_t attributes, ByteSpan data) {
  const std::u16string name(variable.name);
  return RuntimeServices().SetVariable(name.c_str(), &variable.vendor, attributes, data.size(), data.data());
}

Status DeleteVariable(const VariableName& variable) { return WriteVariable(variable, 0, {}); }

std::vector<ListedVariable> ListVariables() {
  std::vector<ListedVariable> variables;
  std::vector<char16_t> name(1);
  Guid vendor{};
  for (;;) {
    const size_t room = name.size() * sizeof(char16_t);
    size_t size = room;
    const Status status = RuntimeServices().GetNextVariableName(&size, name.data(), &vendor);
    if (status == Status::BufferTooSmall && size > room) {
      name.resize(size / sizeof(char16_t) + 1);
    } else if (Failed(status)) {
      return variables;
    } else {
      variables.push_back({name.data(), vendor});
    }
  }
}

}  // namespace ovi
