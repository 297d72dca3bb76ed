// Everything that touches the processor or the chipset directly. The test bed supplies its own definitions.
#pragma once

#include <cstdint>

namespace ovi::hardware {

uint8_t ReadPort8(uint16_t port);
void WritePort8(uint16_t port, uint8_t value);
void WritePort16(uint16_t port, uint16_t value);

uint8_t ReadMmio8(uint64_t address);
uint32_t ReadMmio32(uint64_t address);
void WriteMmio8(uint64_t address, uint8_t value);
void WriteMmio32(uint64_t address, uint32_t value);

struct CpuidResult {
  uint32_t eax;
  uint32_t ebx;
  uint32_t ecx;
  uint32_t edx;
};
CpuidResult Cpuid(uint32_t leaf);

// A register that the processor lacks faults: check Cpuid first.
uint64_t ReadMsr(uint32_t index);
void WriteMsr(uint32_t index, uint64_t value);

uint64_t ReadTimeStampCounter();

// Holds interrupts off, and with them every notify function, and tells whether they were enabled before.
bool DisableInterrupts();
void RestoreInterrupts(bool enabled);

// Stops the machine for good.
[[noreturn]] void Halt();

}  // namespace ovi::hardware
