// The parts that the virtual board is fitted with, and its simulated readings. Every service that reports one of them
// takes it from here, so that all pages agree.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovi::board {

inline constexpr struct {
  std::string_view name = "Tarv Falcon 7 3600 Eight-Core Processor";
  uint8_t cores = 8;
  uint8_t ratio = 36;
} kProcessor;

inline constexpr struct {
  uint32_t modules = 2;
  uint32_t module_megabytes = 8192;
} kMemory;

enum class Sensor { CpuTemperature, BoardTemperature, CpuFan, ChassisFan, CoreVoltage, Rail3V, Rail5V, Rail12V };

// In degrees Celsius, revolutions per minute or millivolts.
uint32_t ReadSensor(Sensor sensor);

}  // namespace ovi::board
