// The variables through which other drivers steer the road from POST to boot.
#pragma once

#include <cstdint>

#include "platform/variables.h"

namespace ovi::efi {

enum class BootFlowCode : uint32_t {
  Normal = 0,
  StayInSetup = 1,
  FirstBoot = 2,
  FirmwareUi = 4,  // the operating system asked for setup
  FastBoot = 5,
  BootMenu = 6,
  ReturnToCaller = 7,  // the run-to-boot operation returns after one boot attempt
  Recovery = 9,
  KeyOption = 0xA,
  BoardImage = 0xB,
  KeyBinding = 0x1005,
  FlashUtility = 0xA001,
  EnterSetup = 0xA002,
};

inline constexpr VariableName kBootFlowVariable{u"BootFlow", MakeGuid("EF152FB4-7B2F-427D-BDB4-7E0A05826E64")};

// Takes the place of "BootFlow" unless it is 0.
inline constexpr VariableName kTpmBootFlowVariable{u"TPMBootFlow", MakeGuid("B6460A49-0AC1-484F-AE58-F16EB239DB3D")};

// One byte; 1 asks for the flash utility.
inline constexpr VariableName kEnterOviUpdateVariable{u"EnterOviUpdate",
                                                      MakeGuid("96569704-FCF8-4D11-9972-95C0E1FF65B7")};

}  // namespace ovi::efi
