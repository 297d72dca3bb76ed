// What the board's other drivers know about its parts and their readings. Any of these services may be absent.
#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

struct CpuInformationProtocol {
  static constexpr Guid kGuid = MakeGuid("C95F8BD2-6C07-488D-95D3-603597ACFABF");

  uint32_t cpu_megahertz;
  uint32_t bus_clock;   // in tenths of a megahertz
  uint32_t multiplier;  // in thousandths
  uint32_t memory_megahertz;
  uint32_t memory_megabytes;
};
static_assert(sizeof(CpuInformationProtocol) == 20);

enum class SensorId : uint32_t {
  None = 0,
  CpuTemperature = 2401,
  BoardTemperature = 2403,
  CpuFan = 2405,
  ChassisFan = 2407,
  CoreVoltage = 2409,
  Rail3V = 2411,
  Rail5V = 2413,
  Rail12V = 2415,
};

struct HardwareMonitorProtocol {
  static constexpr Guid kGuid = MakeGuid("4F52A445-7682-45AB-CEB2-152E0C2DB4E6");
  using Reader = int32_t (*)(SensorId sensor);

  Reader ReadTemperature;  // in tenths of a degree Celsius
  Reader ReadVoltage;      // in millivolts
  Reader ReadFanSpeed;     // in revolutions per minute
};

struct CpuBrandRecord {
  uint64_t reserved[2];
  const char* name;
};
static_assert(offsetof(CpuBrandRecord, name) == 16);

struct CpuBrandProtocol {
  static constexpr Guid kGuid = MakeGuid("F109F361-370C-4D9C-B1AB-7CA2D4C8B3FF");

  // The record stays the service's.
  Status (*GetRecord)(CpuBrandProtocol* self, size_t processor, const CpuBrandRecord** record);
};

struct DimmRecord {
  char16_t part_name[52];  // A name that fills the field has no terminator.
  uint64_t megabytes;
  uint64_t megahertz;
};
static_assert(offsetof(DimmRecord, megabytes) == 104 && offsetof(DimmRecord, megahertz) == 112);

struct DimmProtocol {
  static constexpr Guid kGuid = MakeGuid("2B1A35EE-E799-40B4-A7BB-B3EA3535D1C7");

  Status (*GetRecord)(size_t slot, DimmRecord* record);
};

struct M2PortRecord {
  static constexpr uint8_t kNoRootPort = 0xFF;

  uint8_t reserved[29];
  uint8_t root_port;  // an index into the board's table of root ports
};
static_assert(offsetof(M2PortRecord, root_port) == 29);

struct M2PortProtocol {
  static constexpr Guid kGuid = MakeGuid("DB4A79AC-5BBB-4625-A69E-FEBF9D6D95EB");

  void* reserved[3];
  const M2PortRecord* record;
};

// Each regulator has this interface under a GUID of its own.
struct VoltageProtocol {
  Status (*Read)(uint64_t* millivolts);
};

inline constexpr Guid kCoreVoltageGuid = MakeGuid("2AE82C66-56F0-47CC-AC88-6413DF3D2B13");
inline constexpr Guid kSocVoltageGuid = MakeGuid("6AFC9097-9A43-4BDC-80BF-487167967DB8");
inline constexpr Guid kDramVoltageGuid = MakeGuid("6895BF48-92A7-4AAE-BDC8-7E8B1231C4FF");
inline constexpr Guid kAuxiliaryVoltageGuids[] = {
    MakeGuid("D9E31335-3EAE-43A0-927D-353E730E9C02"), MakeGuid("7A820971-026C-4413-8509-D128274A2B7B"),
    MakeGuid("100B7135-7E0D-4F78-A011-5CBD6839E92A"), MakeGuid("9655D846-8F47-4C1C-BC18-97C1837393AE"),
    MakeGuid("BA096440-09FB-4703-A9FB-10EF9CA40778"), MakeGuid("B5C460EC-F065-4B46-A46C-57A579B0BDA3"),
};

struct PlatformSettingProtocol {
  static constexpr Guid kGuid = MakeGuid("9851740C-22E0-440D-9090-EF2D71C251C9");

  static constexpr size_t kMemorySetting = 0x83B0;
  static constexpr uint8_t kMemoryGenerationBits = 0x0F;
  static constexpr uint8_t kMemoryFlagBit = 0x80;

  void* reserved;
  Status (*ReadByte)(PlatformSettingProtocol* self, size_t setting, uint8_t* value);
};

// The overclocking profiles that the memory modules bring along.
struct DramProfileProtocol {
  static constexpr Guid kGuid = MakeGuid("20E28787-DF32-4BDA-B7E7-CBBDA3371EF8");

  enum class Support : uint8_t { None, First, Second, Both };
  static constexpr uint8_t kNoSelection = 255;

  Support (*GetSupport)();
  // The options are the supported profiles, in their order, and then "none".
  Status (*Select)(uint8_t option);
  Status (*GetSelection)(uint8_t* option);
  // Of the selected profile. It ends at its terminator, wherever the service's own field ends.
  char16_t description[81];
};
static_assert(offsetof(DramProfileProtocol, description) == 24);

}  // namespace ovi::efi
