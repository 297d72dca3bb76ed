/*
 * Reads clocks, sensors and memory module records from firmware protocols and turns them into
 * texts for display. A number comes from ReadBoardValue in the unit of its source, is checked
 * against its good range, and is then scaled and given its unit by WithUnit. Where a protocol is
 * missing, numbers come back empty, while the processor name and the memory slots get a
 * placeholder. Both GetBoardInfoText functions also wait for the setup variable and the fan
 * settings to be buffered; the other readers do not.
 */
#include "gui/frontend/board_info/readings.h"

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "gui/frontend/board_info/info_text.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "platform/board/board_services.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "platform/settings.h"

namespace ovi {
namespace {

using Cpu = efi::CpuInformationProtocol;
using Monitor = efi::HardwareMonitorProtocol;
using efi::SensorId;

constexpr size_t kMaxTextLength = 80;
// Temperatures and the bus clock come in tenths; voltages (in millivolts) and the multiplier in thousandths.
constexpr int64_t kTenths = 10;
constexpr int64_t kThousandths = 1000;
constexpr std::u16string_view kDimmSlotNames[kDimmSlotCount] = {u"DIMM_A1", u"DIMM_B1"};

// Both ends are still good.
struct GoodRange {
  int64_t lowest = INT64_MIN;
  int64_t highest = INT64_MAX;
};

// In the units that ReadBoardValue returns, so voltages are in millivolts and temperatures in
// whole degrees. A core voltage of 1630 is still good and 1631 turns red. A value without a row
// here is never out of range.
constexpr std::pair<BoardValue, GoodRange> kGoodRanges[] = {
    {BoardValue::CoreVoltage, {.highest = 1630}},
    {BoardValue::CpuTemperature, {.highest = 84}},
    {BoardValue::BoardTemperature, {.highest = 59}},
    {BoardValue::DramVoltage, {.highest = 2000}},
    {BoardValue::Rail3V, {2970, 3630}},
    {BoardValue::Rail5V, {4500, 5500}},
    {BoardValue::Rail12V, {10800, 13200}},
};

std::optional<int64_t> FromCpu(uint32_t Cpu::*field) {
  const Cpu* cpu = LocateProtocol<Cpu>();
  return cpu ? std::optional<int64_t>(cpu->*field) : std::nullopt;
}

std::optional<int64_t> FromMonitor(Monitor::Reader Monitor::*reader, SensorId sensor) {
  const Monitor* monitor = LocateProtocol<Monitor>();
  return monitor ? std::optional<int64_t>((monitor->*reader)(sensor)) : std::nullopt;
}

// The division drops the fraction before the range check sees the number: 849 tenths become 84,
// which is still good for the processor, and 850 become 85, which is not.
std::optional<int64_t> Degrees(SensorId sensor) {
  const std::optional<int64_t> tenths = FromMonitor(&Monitor::ReadTemperature, sensor);
  return tenths ? std::optional(*tenths / kTenths) : std::nullopt;
}

ByteSpan CachedFanSettings() { return FindVariableBuffer(efi::kFanSettings.name, efi::kFanSettings.vendor); }

// The fan settings are needed as well, because FanText takes its speed limits from them.
bool HoldsBoardSettings() {
  return !FindVariableBuffer(efi::kSetupVariableName, efi::kSetupVariableGuid).empty() && !CachedFanSettings().empty();
}

std::u16string VoltageText(int64_t millivolts) {
  // The sign is taken off first, since both the quotient and the remainder would carry it. So
  // -1250 becomes -1.250 V, and -250 keeps its minus as -0.250 V, which a whole part of 0 would
  // lose.
  const int64_t size = millivolts < 0 ? -millivolts : millivolts;
  return Format(millivolts < 0 ? u"-%d.%03d V" : u"%d.%03d V", size / kThousandths, size % kThousandths);
}

std::u16string MultiplierText(int64_t thousandths) {
  // Three decimals are written and then trimmed: 35250 goes from 35.250 to 35.25x, and 40000 from
  // 40.000 to 40x. The point stops the trimming, so zeros of the whole part stay.
  std::u16string text = Format(u"%d.%03d", thousandths / kThousandths, thousandths % kThousandths);
  while (text.ends_with(u'0')) text.pop_back();
  if (text.ends_with(u'.')) text.pop_back();
  return text + u'x';
}

std::u16string FanText(size_t fan, int64_t speed) {
  constexpr int64_t kLimitStep = 100;
  if (speed == 0) return Format(u"%s%s", info_text::kGrey, info_text::kNotAvailable);
  // The buffer is read as an array with one record for each fan. A limit that cannot be read
  // counts as 0, which switches the check off.
  const size_t offset = fan * sizeof(efi::FanSettings) + offsetof(efi::FanSettings, lower_speed_limit);
  const uint8_t limit = ReadAt<uint8_t>(CachedFanSettings(), offset).value_or(0);
  // The limit counts in steps of 100 RPM, and its own step is still too slow: with a limit of 5,
  // 600 RPM is red and 601 is not.
  const bool too_slow = limit != 0 && speed <= (limit + 1) * kLimitStep;
  return Format(u"%s%d RPM", too_slow ? info_text::kRed : u"", speed);
}

std::u16string WithUnit(BoardValue value, int64_t number) {
  using enum BoardValue;
  switch (value) {
    case CpuSpeed:
    case MemorySpeed:
      return Format(u"%d MHz", number);
    case BusClock:
      return Format(u"%d.%d MHz", number / kTenths, number % kTenths);
    case Multiplier:
      return MultiplierText(number);
    case CpuTemperature:
    case BoardTemperature:
      return Format(u"%d°C", number);
    case MemorySize:
      return Format(u"%d MB", number);
    // The spare fan is judged by the same stored limit as the processor's fan.
    case CpuFan:
    case SpareFan:
      return FanText(0, number);
    case ChassisFan:
      return FanText(1, number);
    // What is left are the voltages. A new kind of value would be shown as millivolts unless it
    // gets a case of its own.
    default:
      return VoltageText(number);
  }
}

bool IsOutOfRange(BoardValue value, int64_t number) {
  for (const auto& [watched, good] : kGoodRanges) {
    if (watched == value) return number < good.lowest || number > good.highest;
  }
  return false;
}

std::u16string CpuName() {
  constexpr size_t kLineLength = 38;
  auto* brand = LocateProtocol<efi::CpuBrandProtocol>();
  const efi::CpuBrandRecord* record = nullptr;
  // Gives a single blank instead of nothing, so the caller still has a text to show.
  if (!brand || Failed(brand->GetRecord(brand, 0, &record)) || !record || !record->name) return u" ";

  std::u16string name = ToUtf16(std::string_view(record->name).substr(0, kMaxTextLength));
  // Looks backwards from index 37, so the first line holds at most 37 characters. In a name of 48
  // characters with blanks at 30 and 40, the one at 30 becomes the line break. A shorter name, or
  // one without a blank in that stretch, stays on one line.
  const size_t blank = name.rfind(u' ', kLineLength - 1);
  if (name.size() >= kLineLength && blank != name.npos) name[blank] = u'\n';
  return name;
}

}  // namespace

std::optional<int64_t> ReadBoardValue(BoardValue value) {
  using enum BoardValue;
  switch (value) {
    case CpuSpeed:
      return FromCpu(&Cpu::cpu_megahertz);
    case BusClock:
      return FromCpu(&Cpu::bus_clock);
    case Multiplier:
      return FromCpu(&Cpu::multiplier);
    case MemorySpeed:
      return FromCpu(&Cpu::memory_megahertz);
    case MemorySize:
      return FromCpu(&Cpu::memory_megabytes);
    case CpuTemperature:
      return Degrees(SensorId::CpuTemperature);
    case BoardTemperature:
      return Degrees(SensorId::BoardTemperature);
    case DramVoltage:
      // Comes from the regulator and not from the monitor, so this one is also empty when the read
      // itself fails.
      return ReadRegulator(efi::kDramVoltageGuid);
    case CoreVoltage:
      return FromMonitor(&Monitor::ReadVoltage, SensorId::CoreVoltage);
    case Rail12V:
      return FromMonitor(&Monitor::ReadVoltage, SensorId::Rail12V);
    case Rail5V:
      return FromMonitor(&Monitor::ReadVoltage, SensorId::Rail5V);
    case Rail3V:
      return FromMonitor(&Monitor::ReadVoltage, SensorId::Rail3V);
    case CpuFan:
      return FromMonitor(&Monitor::ReadFanSpeed, SensorId::CpuFan);
    case ChassisFan:
      return FromMonitor(&Monitor::ReadFanSpeed, SensorId::ChassisFan);
    case SpareFan:
      return FromMonitor(&Monitor::ReadFanSpeed, SensorId::None);
  }
  return std::nullopt;
}

std::optional<std::u16string> GetBoardInfoText(BoardValue value) {
  const std::optional<int64_t> number = HoldsBoardSettings() ? ReadBoardValue(value) : std::nullopt;
  if (!number) return std::nullopt;
  // The fans have no row in kGoodRanges, so the colour that FanText puts in front of a speed is
  // the only one.
  return std::u16string(IsOutOfRange(value, *number) ? info_text::kRed : u"") + WithUnit(value, *number);
}

std::optional<std::u16string> GetBoardInfoText(BoardText text) {
  // Checked ahead of the version too, although that text is made of constants alone.
  if (!HoldsBoardSettings()) return std::nullopt;
  if (text == BoardText::Version) {
    return Format(u"%s    BIOS Ver. %s%s", settings::kBoardModel, settings::kVersionMajor, settings::kVersionMinor);
  }
  if (text == BoardText::CpuName) return CpuName();
  const std::optional<int64_t> size = ReadBoardValue(BoardValue::MemorySize);
  if (!size) return std::nullopt;
  return Format(u"%d MB (DDR4 %dMHz)", *size, GetBoardInfoValue(BoardValue::MemorySpeed));
}

std::u16string GetDimmInfoText(size_t slot) {
  if (slot >= kDimmSlotCount) return {};
  const auto* modules = LocateProtocol<efi::DimmProtocol>();
  efi::DimmRecord record{};
  // A slot that exists but has no readable record still gets its label, with N/A behind it; only a
  // slot number out of range gives an empty text.
  if (!modules || Failed(modules->GetRecord(slot, &record))) {
    return info_text::Labeled(kDimmSlotNames[slot], info_text::kNotAvailable);
  }
  const std::u16string module =
      Format(u"%s %dMB %dMHz", Utf16InField(BytesOf(record.part_name)), record.megabytes, record.megahertz);
  // The cut counts the two colour escapes of seven characters each, so at most 66 visible
  // characters remain, label included.
  return info_text::Labeled(kDimmSlotNames[slot], module).substr(0, kMaxTextLength);
}

// Empty means that the service is missing or its read failed; a successful reading of 0 is still a
// value.
std::optional<uint64_t> ReadRegulator(const Guid& service) {
  const auto* regulator = static_cast<const efi::VoltageProtocol*>(LocateProtocol(service));
  if (!regulator) return std::nullopt;
  uint64_t millivolts = 0;
  if (Failed(regulator->Read(&millivolts))) return std::nullopt;
  return millivolts;
}

MemorySetting ReadMemorySettingByte() {
  using Settings = efi::PlatformSettingProtocol;
  uint8_t byte = 0;
  // A byte that cannot be read stays 0, which names no generation, and the generic text is shown.
  if (auto* platform = LocateProtocol<Settings>()) (void)platform->ReadByte(platform, Settings::kMemorySetting, &byte);
  // One byte carries both parts. Generation 0 fits neither path of the timings, so no live timing
  // is offered for it.
  return {.generation = static_cast<uint8_t>(byte & Settings::kMemoryGenerationBits),
          .flag = (byte & Settings::kMemoryFlagBit) != 0};
}

}  // namespace ovi
