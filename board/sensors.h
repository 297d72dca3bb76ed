// The parts that the virtual board is fitted with, and its simulated readings. Every service that reports one of them
// takes it from here, so that all pages agree.
#pragma once

#include <cstdint>
#include <string_view>

#include "board/board.h"
#include "platform/variables.h"

namespace ovi::board {

inline constexpr struct {
  std::string_view name = "Tarv Falcon 7 3600 Eight-Core Processor";
  uint16_t family = 0x17;
  uint8_t cores = 8;
  uint8_t ratio = 36;
} kProcessor;

inline constexpr struct {
  uint32_t modules = 2;
  uint32_t module_megabytes = 8192;
  std::u16string_view part_name = u"Tarv Kestrel";
  uint16_t standard_megahertz = 2133;
} kMemory;

// What the board runs with since it was switched on: the stored settings, with every "Auto" decided.
struct OperatingPoint {
  uint32_t base_megahertz;
  uint32_t core_ratio;
  uint32_t memory_megahertz;
  uint32_t core_millivolts;
  uint32_t soc_millivolts;
  uint32_t dram_millivolts;
};
const OperatingPoint& CurrentOperatingPoint();

enum class Sensor { CpuTemperature, BoardTemperature, CpuFan, ChassisFan, CoreVoltage, Rail3V, Rail5V, Rail12V };

// In degrees Celsius, revolutions per minute or millivolts.
uint32_t ReadSensor(Sensor sensor);

// A fault to try out: one int32 for each sensor, in their order, which is added to its readings.
inline constexpr VariableName kSensorOffsets{u"SensorOffsets", kBoardGuid};

}  // namespace ovi::board
