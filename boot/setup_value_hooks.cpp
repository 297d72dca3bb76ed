#include "boot/setup_value_hooks.h"

#include "core/announcements.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "platform/board/defaults_store.h"
#include "platform/board/hook_protocols.h"
#include "platform/board/setup_variables.h"
#include "platform/event.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/variables.h"

namespace ovi {
namespace {

using efi::SetupVariable;

constexpr VariableName kSetupVariable{efi::kSetupVariableName, efi::kSetupVariableGuid};
constexpr VariableName kVgaNotFoundVariable{u"VgaNotFoundFlag", efi::kSetupVariableGuid};
constexpr VariableName kForceCsmVariable{u"ForceCsmEnable", efi::kSetupVariableGuid};
constexpr VariableName kPcrBitmapVariable{u"PCRBitmap", MakeGuid("70FFF0FF-A543-45B9-8BE3-1BDB90412080")};

// The cached value itself; empty when there is none.
MutableByteSpan CachedValueOf(const VariableName& variable) {
  const std::optional<VariableIndex> index = Tables().FindVariable(variable.name, variable.vendor);
  Bytes* const entry = index ? CurrentValues().Entry(*index) : nullptr;
  return entry ? MutableByteSpan(*entry) : MutableByteSpan();
}

// The offsets lie within "Setup", whose size the model knows, so the cache cannot refuse them.
void SetSetupByte(size_t offset, uint32_t value) { (void)VarSetNumber(VariableIndex::Setup, offset, 1, value); }

bool IsTpmSocketEmpty() {
  constexpr uint64_t kTpmAccessRegister = 0xFED40000;
  constexpr uint8_t kNothingAnswers = 0xFF;
  return hardware::ReadMmio8(kTpmAccessRegister) == kNothingAnswers;
}

void CopyTpmSettings(const efi::TpmStateProtocol& tpm) {
  struct Copy {
    uint8_t to_setup;
    uint8_t from_tpm;
  };
  constexpr Copy kCopies[] = {{0x14, 0x13}, {0x11, 0x03}, {0x09, 0x04}, {0x10, 0x08}, {0x0A, 0x09}, {0x0B, 0x0A},
                              {0x0C, 0x0B}, {0x0E, 0x0C}, {0x0F, 0x0D}, {0x13, 0x0E}, {0x19, 0x17}};
  for (const Copy& copy : kCopies) SetSetupByte(copy.to_setup, tpm.settings[copy.from_tpm]);
}

// One byte for each hash algorithm. The forms compare them with the algorithm's bit, not with 1.
void SpreadPcrBanks(uint32_t supported, uint32_t active) {
  constexpr size_t kBankCount = 5;
  constexpr size_t kSupportedOffset = 0x1C;
  constexpr size_t kActiveOffset = kSupportedOffset + kBankCount;
  for (size_t bank = 0; bank < kBankCount; ++bank) {
    const uint32_t bit = 1u << bank;
    const bool is_plain_flag = bank == kBankCount - 1;
    SetSetupByte(kSupportedOffset + bank, supported & bit);
    SetSetupByte(kActiveOffset + bank, is_plain_flag ? (active & bit) != 0 : active & bit);
  }
}

struct CsmWatch {
  Event save_starts;
  uint8_t state_at_start = efi::kCsmOn;
  bool forced_on = false;
};

CsmWatch& Watch() {
  static CsmWatch watch;
  return watch;
}

void ChooseCsmAutomatically(SetupVariable& setup) {
  const bool secure_boot = ReadAt<uint8_t>(CachedValueOf(efi::kSecureBootSetup)) == 1;
  setup.csm_state = secure_boot && !Watch().forced_on ? efi::kCsmOff : efi::kCsmOn;
  setup.boot_device_control = efi::kUefiAndLegacyDevices;
  setup.network_boot_rom = setup.storage_boot_rom = setup.other_boot_rom = efi::kLegacyBootRom;
  setup.video_boot_rom = efi::kLegacyVideoBootRom;
}

void CsmSaveNotify() {
  const MutableByteSpan cached = CachedValueOf(kSetupVariable);
  std::optional<SetupVariable> setup = ReadAt<SetupVariable>(cached);
  if (!setup) return;
  if (setup->csm_choice == efi::kCsmAuto) {
    ChooseCsmAutomatically(*setup);
  } else {
    setup->csm_state = setup->csm_choice;
  }
  WriteAt(cached, 0, *setup);

  // The default orders were made without the legacy devices.
  if (Watch().state_at_start == efi::kCsmOff && setup->csm_state == efi::kCsmOn) {
    // Neither need exist, and a missing one needs no deleting.
    (void)DeleteVariable(efi::kDefaultBootOrder);
    (void)DeleteVariable(efi::kDefaultLegacyDevOrder);
  }
}

}  // namespace

void PcrBitmapHook() {
  const std::optional<SetupVariable> setup = ReadAt<SetupVariable>(CachedValueOf(kSetupVariable));
  const auto* const tpm = LocateProtocol<efi::TpmStateProtocol>();
  if (!setup || !tpm) return;
  CopyTpmSettings(*tpm);
  SetSetupByte(offsetof(SetupVariable, tpm_absent), setup->discrete_tpm && IsTpmSocketEmpty());
  SpreadPcrBanks(ReadVariableAs<uint32_t>(kPcrBitmapVariable).value_or(0), tpm->active_pcr_banks);
}

void CsmDefaultsHook() {
  // A missing one needs no deleting.
  (void)DeleteVariable(kVgaNotFoundVariable);
  const std::optional<SetupVariable> stored = ReadVariableAs<SetupVariable>(kSetupVariable);
  Watch().state_at_start = stored ? stored->csm_state : efi::kCsmOn;
  Watch().forced_on = ReadVariableAs<uint8_t>(kForceCsmVariable).has_value();
  // Without the watch the CSM choice is saved as the user left it, unchecked.
  (void)Watch().save_starts.WatchProtocol(announcement::kBeforeSave, CsmSaveNotify);
}

void StopWatchingCsmSetting() { Watch().save_starts.Close(); }

}  // namespace ovi
