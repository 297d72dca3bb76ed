#include "board/hardware_monitor.h"

#include "board/sensors.h"
#include "platform/board/board_services.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

using efi::SensorId;

constexpr int32_t kTenthsPerDegree = 10;

constexpr std::pair<SensorId, Sensor> kInputs[] = {
    {SensorId::CpuTemperature, Sensor::CpuTemperature},
    {SensorId::BoardTemperature, Sensor::BoardTemperature},
    {SensorId::CpuFan, Sensor::CpuFan},
    {SensorId::ChassisFan, Sensor::ChassisFan},
    {SensorId::CoreVoltage, Sensor::CoreVoltage},
    {SensorId::Rail3V, Sensor::Rail3V},
    {SensorId::Rail5V, Sensor::Rail5V},
    {SensorId::Rail12V, Sensor::Rail12V},
};

int32_t ReadInput(SensorId id) {
  for (const auto& [input, sensor] : kInputs) {
    if (input == id) return static_cast<int32_t>(ReadSensor(sensor));
  }
  return 0;
}

efi::HardwareMonitorProtocol monitor = {
    .ReadTemperature = [](SensorId id) { return ReadInput(id) * kTenthsPerDegree; },
    .ReadVoltage = ReadInput,
    .ReadFanSpeed = ReadInput,
};

Status Report(uint64_t* millivolts, uint32_t reading) {
  *millivolts = reading;
  return Status::Success;
}

template <uint32_t kMillivolts>
constexpr efi::VoltageProtocol kFixed = {[](uint64_t* out) { return Report(out, kMillivolts); }};

constexpr std::pair<Guid, efi::VoltageProtocol> kRegulators[] = {
    {efi::kCoreVoltageGuid, {[](uint64_t* out) { return Report(out, ReadSensor(Sensor::CoreVoltage)); }}},
    {efi::kSocVoltageGuid, {[](uint64_t* out) { return Report(out, CurrentOperatingPoint().soc_millivolts); }}},
    {efi::kDramVoltageGuid, {[](uint64_t* out) { return Report(out, CurrentOperatingPoint().dram_millivolts); }}},
    {efi::kAuxiliaryVoltageGuids[0], kFixed<1800>},
    {efi::kAuxiliaryVoltageGuids[1], kFixed<1050>},
    {efi::kAuxiliaryVoltageGuids[2], kFixed<2500>},
    {efi::kAuxiliaryVoltageGuids[3], kFixed<600>},
    {efi::kAuxiliaryVoltageGuids[4], kFixed<900>},
    {efi::kAuxiliaryVoltageGuids[5], kFixed<1100>},
};

}  // namespace

Status InstallHardwareMonitor() {
  efi::Handle handle = nullptr;
  Status status = InstallProtocol(handle, monitor);
  for (const auto& [guid, regulator] : kRegulators) {
    if (Succeeded(status)) status = InstallProtocol(handle, guid, &regulator);
  }
  return status;
}

}  // namespace ovi::board
