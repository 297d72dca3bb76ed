/*
 * Gives the firmware a copy of its HOB list that announces a recovery or a flash update, when a
 * jumper asks for one. A CMOS byte limits this to the first start after power-on, and is touched
 * only if the jumper is set.
 */
#include "board/launcher/boot_mode.h"

#include "base/bytes.h"
#include "board/launcher/emulator.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/hob_list.h"

namespace ovi::board {
namespace {

constexpr uint16_t kCmosIndexPort = 0x70;
constexpr uint16_t kCmosDataPort = 0x71;
// A byte that nothing else uses. The emulator clears it at power-on and keeps it through a reset.
constexpr uint8_t kStartedRegister = 0x7F;

bool IsFirstStartSincePowerOn() {
  // Index and data port belong together: an interrupt handler that selected another register in
  // between would misdirect the access.
  const RaisedTpl undisturbed(efi::Tpl::HighLevel);
  hardware::WritePort8(kCmosIndexPort, kStartedRegister);
  const bool first = hardware::ReadPort8(kCmosDataPort) == 0;
  hardware::WritePort8(kCmosDataPort, 1);
  return first;
}

Bytes HobListWith(efi::BootMode mode, ByteSpan capsule) {
  ByteWriter list;
  for (const ByteSpan hob : HobList()) list.Append(hob);
  // The handoff block opens the list, so an offset in it is an offset in the list.
  list.Patch(offsetof(efi::HandoffHob, boot_mode), mode);
  if (!capsule.empty()) {
    list.Write(efi::CapsuleHob{
        {efi::HobType::Capsule, sizeof(efi::CapsuleHob)}, reinterpret_cast<uintptr_t>(capsule.data()), capsule.size()});
  }
  return list.Write(efi::HobHeader{efi::HobType::End, sizeof(efi::HobHeader)}).Finish();
}

}  // namespace

Status ApplyBootModeJumpers() {
  const std::string mode = AsciiInField(ReadJumper("boot-mode").value_or(Bytes()));
  if (mode.empty() || !IsFirstStartSincePowerOn()) return Status::Success;
  if (mode != "recovery" && mode != "flash-update") return Status::InvalidParameter;

  // Both stay static because the configuration table points to the list, and the list to the
  // capsule.
  static const Bytes capsule = ReadJumper("capsule").value_or(Bytes());
  static Bytes list = HobListWith(mode == "recovery" ? efi::BootMode::Recovery : efi::BootMode::FlashUpdate, capsule);
  return BootServices().InstallConfigurationTable(&efi::kHobListGuid, list.data());
}

}  // namespace ovi::board
