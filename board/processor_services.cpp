/*
 * Fills three protocols from the board's fixed parts and its current operating point, then
 * installs them in turn and stops at the first failure.
 */
#include "board/processor_services.h"

#include "board/sensors.h"
#include "platform/board/board_services.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

constexpr efi::CpuBrandRecord kBrand = {.reserved = {}, .name = kProcessor.name.data()};
constexpr efi::M2PortRecord kM2Port = {.reserved = {}, .root_port = 0};

Status GetBrand(efi::CpuBrandProtocol*, size_t processor, const efi::CpuBrandRecord** record) {
  // There is one processor, so a caller that counts up is refused at index 1.
  if (processor != 0) return Status::NotFound;
  *record = &kBrand;
  return Status::Success;
}

// These live as long as the program, because UEFI keeps the address of an installed interface, not
// a copy.
efi::CpuInformationProtocol information;
efi::CpuBrandProtocol brand = {.GetRecord = GetBrand};
efi::M2PortProtocol m2_port = {.reserved = {}, .record = &kM2Port};

}  // namespace

Status InstallProcessorServices() {
  const OperatingPoint& point = CurrentOperatingPoint();
  constexpr uint32_t kTenthsPerMegahertz = 10;
  constexpr uint32_t kThousandthsPerRatio = 1000;
  // At 100 MHz and a ratio of 36: 3600 MHz, a bus clock of 1000, a multiplier of 36000, and 2 *
  // 8192 = 16384 megabytes.
  information = {.cpu_megahertz = point.base_megahertz * point.core_ratio,
                 .bus_clock = point.base_megahertz * kTenthsPerMegahertz,
                 .multiplier = point.core_ratio * kThousandthsPerRatio,
                 .memory_megahertz = point.memory_megahertz,
                 .memory_megabytes = kMemory.modules * kMemory.module_megabytes};
  Status status = InstallProtocol(information);
  if (Succeeded(status)) status = InstallProtocol(brand);
  if (Succeeded(status)) status = InstallProtocol(m2_port);
  return status;
}

}  // namespace ovi::board
