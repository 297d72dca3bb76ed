#include "update/network_switch.h"

#include "base/bytes.h"
#include "platform/board/boot_flow.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

constexpr VariableName kSetup{efi::kSetupVariableName, efi::kSetupVariableGuid};
constexpr size_t kStackEnabled = offsetof(efi::NetworkStackSettings, enabled);
constexpr size_t kCsmState = offsetof(efi::SetupVariable, csm_state);
constexpr size_t kNetworkBootRom = offsetof(efi::SetupVariable, network_boot_rom);
constexpr uint8_t kOn = 1;

std::optional<uint8_t> StoredByte(const VariableName& variable, size_t offset) {
  return ReadAt<uint8_t>(ReadVariable(variable).value_or({}), offset);
}

// Keeps the variable's other bytes, its size and its attributes. Gives the value that was replaced.
Result<uint8_t> ExchangeStoredByte(const VariableName& variable, size_t offset, uint8_t value) {
  uint32_t attributes = 0;
  Result<Bytes> data = ReadVariable(variable, &attributes);
  if (!data) return data.status();
  if (offset >= data->size()) return Status::BadBufferSize;
  const uint8_t previous = std::exchange((*data)[offset], value);
  const Status status = WriteVariable(variable, attributes, *data);
  if (Failed(status)) return status;
  return previous;
}

}  // namespace

bool NetworkStackIsOn() {
  // With the legacy BIOS on, the adapter may have been left to its legacy option ROM.
  return StoredByte(efi::kNetworkStack, kStackEnabled) == kOn &&
         (StoredByte(kSetup, kNetworkBootRom) == efi::kUefiBootRom || StoredByte(kSetup, kCsmState) != efi::kCsmOn);
}

Status SwitchNetworkStackOn() {
  const Result<uint8_t> was_enabled = ExchangeStoredByte(efi::kNetworkStack, kStackEnabled, kOn);
  if (!was_enabled) return was_enabled.status();
  const Result<uint8_t> earlier_rom = ExchangeStoredByte(kSetup, kNetworkBootRom, efi::kUefiBootRom);
  const Status status = earlier_rom
                            ? WriteVariable(efi::kEnterOviUpdateVariable, efi::kVariableStoredBootOnly, BytesOf(kOn))
                            : earlier_rom.status();
  if (Failed(status)) {
    // The failure that led here is the one reported; a setting that cannot be put back is shown as it is on the next
    // visit.
    if (earlier_rom) (void)ExchangeStoredByte(kSetup, kNetworkBootRom, *earlier_rom);
    (void)ExchangeStoredByte(efi::kNetworkStack, kStackEnabled, *was_enabled);
  }
  return status;
}

}  // namespace ovi
