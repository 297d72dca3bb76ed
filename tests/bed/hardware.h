// The bed's side of platform/hardware.h: registers that tests set and inspect.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/hardware.h"

namespace ovi::bed {

struct PortWrite {
  uint16_t port;
  uint16_t value;

  friend bool operator==(PortWrite, PortWrite) = default;
};

// Whatever is not listed reads as 0; a model-specific register that is not listed faults.
struct Registers {
  std::map<uint16_t, uint8_t> ports;
  std::vector<PortWrite> port_writes;
  std::map<uint64_t, uint8_t> memory;
  // For 32-bit registers that are more than memory; asked first.
  std::function<std::optional<uint32_t>(uint64_t address)> read_memory;
  std::map<uint32_t, hardware::CpuidResult> cpuid;
  std::map<uint32_t, uint64_t> model_specific;
};

Registers& Hardware();

}  // namespace ovi::bed
