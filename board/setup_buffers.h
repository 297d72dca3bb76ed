#pragma once

#include "board/main_formset/varstores.h"
#include "platform/board/ext_protocol.h"
#include "platform/protocols.h"

namespace ovi::board {

// Setup's own, not yet saved, copy of a variable: what is written there is what the next save stores. Empty outside
// setup.
inline MutableByteSpan SetupBufferOf(const FormVariable& varstore) {
  const auto* setup = LocateProtocol<efi::ExtProtocol>();
  const std::u16string name(varstore.variable.name);
  void* buffer = nullptr;
  size_t size = 0;
  if (!setup || Failed(setup->FindVariableBuffer(name.c_str(), &varstore.variable.vendor, &buffer, &size))) return {};
  return {static_cast<uint8_t*>(buffer), size};
}

}  // namespace ovi::board
