#include "tests/bed/hardware.h"

#include "tests/bed/internal.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {

Registers& Hardware() { return Lasting<Registers>(); }

}  // namespace ovi::bed

namespace ovi::hardware {
namespace {

using bed::Hardware;

constexpr uint16_t kResetControlPort = 0xCF9;
constexpr uint8_t kResetProcessor = 0x04;
constexpr uint64_t kCyclesPerTimerUnit = 100;  // 1 GHz

template <typename Map>
typename Map::mapped_type ValueOrZero(const Map& registers, typename Map::key_type key) {
  const auto found = registers.find(key);
  return found == registers.end() ? typename Map::mapped_type{} : found->second;
}

uint64_t& ModelSpecific(uint32_t index) {
  if (!Hardware().model_specific.contains(index)) bed::Misuse("fault on a register that this processor lacks");
  return Hardware().model_specific[index];
}

}  // namespace

uint8_t ReadPort8(uint16_t port) { return ValueOrZero(Hardware().ports, port); }
void WritePort16(uint16_t port, uint16_t value) { Hardware().port_writes.push_back({port, value}); }

void WritePort8(uint16_t port, uint8_t value) {
  WritePort16(port, value);
  if (port == kResetControlPort && (value & kResetProcessor)) bed::StopMachine(efi::ResetType::Cold);
}

uint8_t ReadMmio8(uint64_t address) { return ValueOrZero(Hardware().memory, address); }
void WriteMmio8(uint64_t address, uint8_t value) { Hardware().memory[address] = value; }

uint32_t ReadMmio32(uint64_t address) {
  if (const auto answer = Hardware().read_memory ? Hardware().read_memory(address) : std::nullopt) return *answer;
  uint32_t value = 0;
  for (uint8_t& byte : MutableBytesOf(value)) byte = ReadMmio8(address++);
  return value;
}

void WriteMmio32(uint64_t address, uint32_t value) {
  for (const uint8_t byte : BytesOf(value)) WriteMmio8(address++, byte);
}

CpuidResult Cpuid(uint32_t leaf) { return ValueOrZero(Hardware().cpuid, leaf); }
uint64_t ReadMsr(uint32_t index) { return ModelSpecific(index); }
void WriteMsr(uint32_t index, uint64_t value) { ModelSpecific(index) = value; }

uint64_t ReadTimeStampCounter() { return bed::Now().hundreds_of_nanoseconds * kCyclesPerTimerUnit; }

// The bed's timers fire only when the code under test lets them, so there is nothing to hold off.
bool DisableInterrupts() { return true; }
void RestoreInterrupts(bool) {}

void Halt() { bed::StopMachine(std::nullopt); }

}  // namespace ovi::hardware
