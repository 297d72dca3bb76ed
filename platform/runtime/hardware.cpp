#include "platform/hardware.h"

namespace ovi::hardware {

uint8_t ReadPort8(uint16_t port) {
  uint8_t value;
  asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
  return value;
}

void WritePort8(uint16_t port, uint8_t value) { asm volatile("outb %0, %1" : : "a"(value), "Nd"(port)); }
void WritePort16(uint16_t port, uint16_t value) { asm volatile("outw %0, %1" : : "a"(value), "Nd"(port)); }

uint8_t ReadMmio8(uint64_t address) { return *reinterpret_cast<volatile uint8_t*>(address); }
uint32_t ReadMmio32(uint64_t address) { return *reinterpret_cast<volatile uint32_t*>(address); }
void WriteMmio8(uint64_t address, uint8_t value) { *reinterpret_cast<volatile uint8_t*>(address) = value; }
void WriteMmio32(uint64_t address, uint32_t value) { *reinterpret_cast<volatile uint32_t*>(address) = value; }

CpuidResult Cpuid(uint32_t leaf) {
  CpuidResult result;
  asm volatile("cpuid" : "=a"(result.eax), "=b"(result.ebx), "=c"(result.ecx), "=d"(result.edx) : "a"(leaf), "c"(0));
  return result;
}

uint64_t ReadMsr(uint32_t index) {
  uint32_t low;
  uint32_t high;
  asm volatile("rdmsr" : "=a"(low), "=d"(high) : "c"(index));
  return uint64_t{high} << 32 | low;
}

void WriteMsr(uint32_t index, uint64_t value) {
  asm volatile("wrmsr" : : "c"(index), "a"(static_cast<uint32_t>(value)), "d"(static_cast<uint32_t>(value >> 32)));
}

uint64_t ReadTimeStampCounter() { return __builtin_ia32_rdtsc(); }

bool DisableInterrupts() {
  constexpr uint64_t kInterruptFlag = 0x200;
  uint64_t flags;
  asm volatile("pushfq; popq %0; cli" : "=r"(flags) : : "memory");
  return (flags & kInterruptFlag) != 0;
}

void RestoreInterrupts(bool enabled) {
  if (enabled) asm volatile("sti" : : : "memory");
}

void Halt() {
  for (;;) asm volatile("cli; hlt");
}

}  // namespace ovi::hardware
