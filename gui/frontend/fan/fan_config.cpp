#include "gui/frontend/fan/fan_config.h"

#include <algorithm>

#include "gui/controls/fan_chart_scale.h"
#include "gui/frontend/fan/fan_programming.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "platform/hardware.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

using efi::FanCurve;
using efi::FanProfile;
using efi::FanRecord;
using efi::FanSettings;
using efi::FanType;
using efi::FanVariant;
using efi::kFullDuty;

// Whatever the user sets, a fan is at full speed from here on.
constexpr uint32_t kEndTemperature = 75;

// Where a fan has two of something, in the records as in the variables.
enum Drive : size_t { kPwm, kDc };
constexpr Drive DriveOf(FanVariant variant) { return variant == FanVariant::Dc ? kDc : kPwm; }

constexpr uint32_t kUncalibratedMinimumDuty[] = {51, 153};

constexpr FanRecord DefaultRecord(FanType fan, FanVariant variant) {
  FanRecord record{};
  record.type = fan;
  record.variant = variant;
  record.can_stop = fan == FanType::Chassis && variant == FanVariant::Dc;
  record.full_speed = {{0, 100, 100, 100, 100}, {kFullDuty, kFullDuty, kFullDuty, kFullDuty, kFullDuty}};
  record.minimum_duty = kUncalibratedMinimumDuty[DriveOf(variant)];
  return record;
}

constinit FanRecord records[efi::kFanTypes.size()][2] = {
    {DefaultRecord(FanType::Cpu, FanVariant::Pwm), DefaultRecord(FanType::Cpu, FanVariant::Dc)},
    {DefaultRecord(FanType::Chassis, FanVariant::Pwm), DefaultRecord(FanType::Chassis, FanVariant::Dc)}};

constinit efi::FanSettingsProtocol published = {
    {DefaultRecord(FanType::Cpu, FanVariant::Pwm), DefaultRecord(FanType::Chassis, FanVariant::Pwm)}};

// The two variables that the records are made from, as the cache holds them.
class CachedVariables {
 public:
  // Nothing when either is missing or too short.
  static std::optional<CachedVariables> Find() {
    const MutableByteSpan settings = FindVariableBuffer(efi::kFanSettings.name, efi::kFanSettings.vendor);
    const auto curves =
        ReadAt<efi::FanCurveConstants>(FindVariableBuffer(efi::kFanCurves.name, efi::kFanCurves.vendor));
    if (!curves || settings.size() < OffsetOf(efi::kFanTypes.back()) + kUsedSize) return std::nullopt;
    return CachedVariables(settings, *curves);
  }

  const efi::FanCurveConstants& curves() const { return curves_; }

  FanSettings Read(FanType fan) const {
    FanSettings settings{};
    std::memcpy(&settings, &settings_[OffsetOf(fan)], kUsedSize);
    return settings;
  }
  void Write(FanType fan, const FanSettings& settings) const {
    std::memcpy(&settings_[OffsetOf(fan)], &settings, kUsedSize);
  }

 private:
  // The variable may end with the last field that is in use.
  static constexpr size_t kUsedSize = offsetof(FanSettings, reserved16);
  static constexpr size_t OffsetOf(FanType fan) { return IndexOf(fan) * sizeof(FanSettings); }

  CachedVariables(MutableByteSpan settings, const efi::FanCurveConstants& curves)
      : settings_(settings), curves_(curves) {}

  MutableByteSpan settings_;
  efi::FanCurveConstants curves_;
};

Drive ChosenDrive(FanType fan, const FanSettings& settings) {
  if (settings.control == FanSettings::kDc) return kDc;
  if (settings.control != FanSettings::kDetect && settings.control != FanSettings::kFullSpeed) return kPwm;
  const auto detected = ReadVariableAs<efi::DetectedFans>(efi::kDetectedFans);
  return detected && detected->header[IndexOf(fan)].kind == efi::DetectedFans::kDcFan ? kDc : kPwm;
}

FanProfile ProfileOf(const FanSettings& settings) {
  if (settings.control == FanSettings::kFullSpeed) return FanProfile::FullSpeed;
  const auto profile = static_cast<FanProfile>(settings.profile);
  return profile <= FanProfile::FullSpeed ? profile : FanProfile::Standard;
}

// A calibration holds only for the drive that it was made with.
uint32_t MinimumDuty(FanType fan, Drive drive) {
  const auto duties = ReadVariableAs<efi::CalibratedDuties>(efi::kCalibratedDuties);
  const auto drives = ReadVariableAs<efi::CalibratedDrives>(efi::kCalibratedDrives);
  const efi::CalibratedDrive wanted = drive == kDc ? efi::CalibratedDrive::Dc : efi::CalibratedDrive::Pwm;
  if (!duties || !drives || (*drives)[IndexOf(fan)] != wanted) return kUncalibratedMinimumDuty[drive];
  return PercentToDuty((*duties)[IndexOf(fan)]);
}

void LoadBoardCurves(FanRecord& record, Drive drive, const efi::FanCurveConstants& constants) {
  const auto& standard = constants.standard[IndexOf(record.type)][drive];
  std::copy_n(standard.temperature, std::size(standard.temperature), record.standard.temperature.begin());
  std::copy_n(standard.duty, std::size(standard.duty), record.standard.duty.begin());
  record.standard.duty[FanCurve::kEnd] = kFullDuty;

  record.turbo = record.silent = record.standard;
  for (size_t i = 0; i < FanCurve::kPoints; ++i) {
    record.turbo.temperature[i] -= std::min(constants.turbo_lead[drive][i], standard.temperature[i]);
    record.silent.temperature[i] += constants.silent_lag[drive][i];
  }
}

void LoadManualCurve(FanRecord& record, Drive drive, const FanSettings& settings) {
  record.manual.temperature = {record.base_temperature, settings.lower_temperature[drive],
                               settings.middle_temperature[drive], settings.upper_temperature, kEndTemperature};
  record.manual.duty = {record.minimum_duty, PercentToDuty(settings.lower_duty[drive]),
                        PercentToDuty(settings.middle_duty[drive]), PercentToDuty(settings.upper_duty), kFullDuty};
  FanCurveClampPoints(record.manual, record.base_temperature);
}

void LoadFan(FanType fan, const CachedVariables& variables) {
  const FanSettings settings = variables.Read(fan);
  const Drive chosen = ChosenDrive(fan, settings);
  for (const Drive drive : {kPwm, kDc}) {
    FanRecord& record = records[IndexOf(fan)][drive];
    record.profile = ProfileOf(settings);
    if (fan == FanType::Cpu) record.variant = FanVariant::Fixed;
    record.stop_enabled = record.can_stop && settings.allow_stop;
    if (drive == chosen) record.minimum_duty = MinimumDuty(fan, drive);
    LoadBoardCurves(record, drive, variables.curves());
    LoadManualCurve(record, drive, settings);
  }
  published.active[IndexOf(fan)] = records[IndexOf(fan)][chosen];
}

void StoreManualCurve(FanSettings& settings, Drive drive, const FanCurve& curve, uint32_t minimum_duty) {
  using enum FanCurve::Point;
  const auto percent = [](uint32_t duty) { return static_cast<uint8_t>(DutyToPercent(duty)); };
  settings.lower_temperature[drive] = static_cast<uint8_t>(curve.temperature[kLower]);
  settings.middle_temperature[drive] = static_cast<uint8_t>(curve.temperature[kMiddle]);
  settings.upper_temperature = static_cast<uint8_t>(std::min(curve.temperature[kUpper], kEndTemperature));
  settings.lower_duty[drive] = percent(std::max(curve.duty[kLower], minimum_duty));
  settings.middle_duty[drive] = percent(curve.duty[kMiddle]);
  settings.upper_duty = percent(curve.duty[kUpper] >= minimum_duty ? curve.duty[kUpper] : kFullDuty);
}

// Two of the chipset's pins decide what the chassis header puts out.
void SwitchChassisHeader(Drive drive) {
  constexpr uint64_t kDcSelect = 0xFEC30000;
  constexpr uint64_t kPwmSelect = 0xFEC30008;
  constexpr uint32_t kChassisHeader = 1u << 3;
  const auto set = [](uint64_t address, bool on) {
    hardware::WriteMmio32(address, (hardware::ReadMmio32(address) & ~kChassisHeader) | (on ? kChassisHeader : 0));
  };
  set(kDcSelect, drive == kDc);
  if (drive == kDc) set(kPwmSelect, false);
}

}  // namespace

Status FanConfigLoad() {
  if (const auto variables = CachedVariables::Find()) {
    for (const FanType fan : efi::kFanTypes) LoadFan(fan, *variables);
  }
  return InstallProtocol(published);
}

const FanRecord& ActiveFanRecord(FanType fan) { return published.active[IndexOf(fan)]; }

void FanSelectCurveTables(FanType fan, FanVariant variant) {
  if (fan == FanType::Chassis && variant != FanVariant::Fixed) SwitchChassisHeader(DriveOf(variant));
  published.active[IndexOf(fan)] = records[IndexOf(fan)][DriveOf(variant)];
}

void FanModeApply(FanChoice choice) {
  const auto variables = CachedVariables::Find();
  if (!variables) return;

  // A fan that the user cannot switch is always set up as a PWM fan.
  const Drive drive = DriveOf(choice.variant);
  FanRecord& record = records[IndexOf(choice.fan)][drive];
  if (choice.variant == FanVariant::Fixed) record.variant = FanVariant::Pwm;
  FanRecord& active = published.active[IndexOf(choice.fan)];
  active.profile = choice.profile;

  FanSettings settings = variables->Read(choice.fan);
  if (choice.profile == FanProfile::FullSpeed) {
    settings.control = FanSettings::kFullSpeed;
  } else {
    settings.control = drive == kDc ? FanSettings::kDc : FanSettings::kPwm;
    settings.profile = static_cast<uint8_t>(choice.profile);
  }
  if (choice.profile == FanProfile::Manual) {
    record.manual = active.manual = choice.points;
    StoreManualCurve(settings, drive, choice.points, active.minimum_duty);
    if (record.can_stop) settings.allow_stop = active.stop_enabled = choice.stop_enabled;
  }
  variables->Write(choice.fan, settings);

  ZorbProgramFan(record, choice.profile, record.can_stop && choice.stop_enabled);
}

void FanCurveClampPoints(FanCurve& curve, uint32_t base) {
  using enum FanCurve::Point;
  auto& temperature = curve.temperature;
  temperature[kBase] = base;
  for (uint32_t i = kLower; i <= kEnd; ++i) {
    temperature[i] = std::max(temperature[i], base + FanCurve::kSpacing * (i - 1));
  }
  temperature[kEnd] = std::min(temperature[kEnd], kEndTemperature);
  temperature[kUpper] = std::min(temperature[kUpper], temperature[kEnd]);
  temperature[kMiddle] = std::min(temperature[kMiddle], temperature[kUpper] - FanCurve::kSpacing);
  temperature[kLower] = std::min(temperature[kLower], temperature[kMiddle] - FanCurve::kSpacing);
}

}  // namespace ovi
