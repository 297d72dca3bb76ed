#include "board/fan_controller.h"

#include <algorithm>

#include "platform/event.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

using namespace efi::fan_register;
using efi::FanCurve;
using efi::FanType;
using efi::kFullDuty;

struct FittedFan {
  bool dc;
  uint32_t top_speed;
  // The lowest duties at which it turns, in percent: what a calibration finds.
  uint8_t lowest_pwm_duty;
  uint8_t lowest_dc_duty;
};
// In the order of `kFanTypes`.
constexpr FittedFan kFitted[] = {{false, 2400, 15, 40}, {true, 1400, 18, 45}};

constexpr uint32_t kPowerOnDuty = 128;

class Registers {
 public:
  uint8_t* Find(uint8_t bank, uint8_t index) { return bank < kBanks ? &values_[bank][index] : nullptr; }
  int Get(efi::FanRegister which, FanType fan) const { return values_[which.bank][which.IndexFor(fan)]; }

 private:
  static constexpr size_t kBanks = 3;
  static constexpr size_t kRegistersPerBank = 256;  // every value of the 8-bit index

  uint8_t values_[kBanks][kRegistersPerBank] = {};
};

// The start duty and the stop temperature act at once; the rest of a curve waits for the latch.
Registers written;
Registers latched;

// A fan follows the settings that setup published until setup programs its registers.
std::optional<efi::FanSettingsProtocol> settings;
bool programmed[efi::kFanTypes.size()];

Event settings_arrival;
Event calibration_request;

uint32_t DutyByRegisters(FanType fan, int temperature) {
  const int stop = written.Get(kStopTemperature, fan);
  if (stop != kNeverStop && temperature < stop) return 0;
  const int start_duty = written.Get(kStartDuty, fan);
  if (!(latched.Get(kAutomatic, fan) & kEnable)) return start_duty;
  if (temperature >= latched.Get(kFullTemperature, fan)) return kFullDuty;

  const int change = latched.Get(kSlopeChange, fan);
  const int first_slope = latched.Get(kSlope, fan) & kSteepestSlope;
  const int second_slope = (first_slope + change) & kSteepestSlope;
  const int past_break = change & kEnable ? std::max(temperature - latched.Get(kBreakTemperature, fan), 0) : 0;
  const int before_break = std::max(temperature - past_break - latched.Get(kStartTemperature, fan), 0);
  return std::min<int>(start_duty + (before_break * first_slope + past_break * second_slope) / kSlopeUnit, kFullDuty);
}

uint32_t DutyByRecord(const efi::FanRecord& record, uint32_t temperature) {
  const bool manual = record.profile == efi::FanProfile::Manual;
  const auto& [temperatures, duties] = record.CurveOf(record.profile);
  const size_t first = manual ? FanCurve::kLower : FanCurve::kBase;
  if (temperature < temperatures[first]) return manual && record.stop_enabled ? 0 : duties[first];
  for (size_t i = first + 1; i < FanCurve::kPoints; ++i) {
    if (temperature >= temperatures[i]) continue;
    const uint32_t behind = temperature - temperatures[i - 1];
    const uint32_t ahead = temperatures[i] - temperature;
    return (duties[i - 1] * ahead + duties[i] * behind) / (ahead + behind);
  }
  return kFullDuty;
}

Status ReadRegister(uint8_t bank, uint8_t index, uint8_t* value) {
  const uint8_t* source = written.Find(bank, index);
  if (!source || !value) return Status::InvalidParameter;
  *value = *source;
  return Status::Success;
}

Status WriteRegister(uint8_t bank, uint8_t index, uint8_t value) {
  uint8_t* target = written.Find(bank, index);
  if (!target) return Status::InvalidParameter;
  *target = value;
  for (const FanType fan : efi::kFanTypes) {
    if (bank == kStartDuty.bank && index == kStartDuty.IndexFor(fan)) programmed[IndexOf(fan)] = true;
  }
  if (bank == kLatch.bank && index == kLatch.first && (value & kEnable)) latched = written;
  return Status::Success;
}

efi::FanRegisterProtocol register_service = {.reserved = {}, .Read = ReadRegister, .Write = WriteRegister};

void TakeSettings() {
  while (const efi::Handle handle = settings_arrival.NextArrival()) {
    if (const auto* published = HandleProtocol<efi::FanSettingsProtocol>(handle)) settings = *published;
  }
}

// Each fan is measured the way that its header drives it just now.
void Calibrate() {
  if (!calibration_request.NextArrival()) return;
  const auto* current = LocateProtocol<efi::FanSettingsProtocol>();
  efi::CalibratedDuties duties;
  efi::CalibratedDrives drives;
  for (size_t i = 0; i < efi::kFanTypes.size(); ++i) {
    const efi::FanVariant variant = current ? current->active[i].variant : efi::FanVariant::Fixed;
    const bool dc = variant == efi::FanVariant::Fixed ? kFitted[i].dc : variant == efi::FanVariant::Dc;
    duties[i] = dc ? kFitted[i].lowest_dc_duty : kFitted[i].lowest_pwm_duty;
    drives[i] = dc ? efi::CalibratedDrive::Dc : efi::CalibratedDrive::Pwm;
  }
  // Without them the fan page calibrates again on its next visit.
  (void)WriteVariable(efi::kCalibratedDuties, efi::kVariableStored, BytesOf(duties));
  (void)WriteVariable(efi::kCalibratedDrives, efi::kVariableStored, BytesOf(drives));
}

Status ReportDetectedFans() {
  efi::DetectedFans detected{};
  for (size_t i = 0; i < efi::kFanTypes.size(); ++i) {
    if (kFitted[i].dc) detected.header[i].kind = efi::DetectedFans::kDcFan;
  }
  return WriteVariable(efi::kDetectedFans, efi::kVariableVolatile, BytesOf(detected));
}

}  // namespace

Status InstallFanController() {
  Status status = ReportDetectedFans();
  if (Succeeded(status)) status = settings_arrival.WatchProtocol(efi::FanSettingsProtocol::kGuid, TakeSettings);
  if (Succeeded(status)) status = calibration_request.WatchProtocol(efi::kFanCalibrationRequestGuid, Calibrate);
  return Succeeded(status) ? InstallProtocol(register_service) : status;
}

uint32_t FanSpeedAt(FanType fan, uint32_t temperature) {
  uint32_t duty = kPowerOnDuty;
  if (programmed[IndexOf(fan)]) {
    duty = DutyByRegisters(fan, static_cast<int>(temperature));
  } else if (settings) {
    duty = DutyByRecord(settings->active[IndexOf(fan)], temperature);
  }
  return kFitted[IndexOf(fan)].top_speed * duty / kFullDuty;
}

}  // namespace ovi::board
