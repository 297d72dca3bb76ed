// Numbers and texts about the board's processor, memory, supply and fans, asked of its services at every call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/guid.h"

namespace ovi {

// What this board is fitted with.
inline constexpr size_t kFanCount = 2;
inline constexpr size_t kDimmSlotCount = 2;

// Speeds are in megahertz, voltages in millivolts, temperatures in degrees Celsius, fans in revolutions per minute.
enum class BoardValue {
  CpuSpeed,
  BusClock,    // in tenths of a megahertz
  Multiplier,  // in thousandths
  CoreVoltage,
  CpuTemperature,
  BoardTemperature,
  MemorySpeed,
  DramVoltage,
  MemorySize,  // in megabytes
  Rail12V,
  Rail5V,
  Rail3V,
  CpuFan,
  ChassisFan,
  SpareFan,  // a header that has no sensor on this board
};

// Nothing when the service that measures it is absent.
std::optional<int64_t> ReadBoardValue(BoardValue value);
// The same with 0 for nothing.
inline int64_t GetBoardInfoValue(BoardValue value) { return ReadBoardValue(value).value_or(0); }

// With its unit; red when it is out of range, and a grey "N/A" for a fan that stands still. Nothing when the service is
// absent, or setup does not hold the board's settings.
std::optional<std::u16string> GetBoardInfoText(BoardValue value);

enum class BoardText { Version, CpuName, Memory };
std::optional<std::u16string> GetBoardInfoText(BoardText text);

// The slot's name and what is in it.
std::u16string GetDimmInfoText(size_t slot);

// From the regulator whose service has this GUID.
std::optional<uint64_t> ReadRegulator(const Guid& service);

struct MemorySetting {
  uint8_t generation = 0;  // of the memory controller, from 1; 0 when unknown
  bool flag = false;
};
MemorySetting ReadMemorySettingByte();

}  // namespace ovi
