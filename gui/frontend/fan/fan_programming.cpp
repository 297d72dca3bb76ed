#include "gui/frontend/fan/fan_programming.h"

#include <algorithm>

#include "platform/protocols.h"

namespace ovi {
namespace {

using namespace efi::fan_register;
using efi::FanCurve;
using efi::FanRegister;

struct CurvePoint {
  int temperature;
  int duty;
};

CurvePoint PointOf(const FanCurve& curve, size_t index) {
  return {static_cast<int>(curve.temperature[index]), static_cast<int>(curve.duty[index])};
}

CurvePoint FullDutyAt(uint32_t temperature) { return {static_cast<int>(temperature), efi::kFullDuty}; }

// The nearest that the controller can do: it cannot fall, nor rise in a step.
int Slope(CurvePoint from, CurvePoint to) {
  const int width = to.temperature - from.temperature;
  if (width <= 0) return kSteepestSlope;
  return std::clamp<int>((to.duty - from.duty) * kSlopeUnit / width, 0, kSteepestSlope);
}

// One fan's registers. The controller is particular about the order of the writes.
class FanChannel {
 public:
  FanChannel(efi::FanRegisterProtocol& service, efi::FanType fan) : service_(service), fan_(fan) {}

  void ZorbProgramFanCurveA(CurvePoint start, CurvePoint middle, CurvePoint full) {
    Write(kSlopeChange, 0);
    WriteFirstSegment(start, Slope(start, middle), full.temperature);
    WriteBreak(middle.temperature, Slope(middle, full) - Slope(start, middle));
    TakeCurveIn();
  }

  void ZorbProgramFanCurveB(CurvePoint start, CurvePoint full) {
    WriteFirstSegment(start, Slope(start, full), full.temperature);
    ClearBreaks();
    TakeCurveIn();
  }

  void ZorbProgramFanCurve3(CurvePoint lower, CurvePoint middle, CurvePoint upper, bool stop_enabled) {
    int slope = Slope(lower, middle);
    int change = Slope(middle, upper) - slope;
    // A curve that flattens at its break is taken as the straight line between its ends.
    if (change < 0 && upper.temperature > lower.temperature) {
      slope = Slope(lower, upper);
      change = 0;
    }
    Write(kSlopeChange, 0);
    WriteEnds(lower, upper.temperature);
    Write(kSlope, (Read(kSlope) & ~kSteepestSlope) | slope);
    WriteBreak(middle.temperature, change);
    TakeCurveIn();
    Write(kStopTemperature, stop_enabled ? lower.temperature : kNeverStop);
  }

  // Full speed, whatever the temperature.
  void ZorbSetFanRegisters() {
    Write(kStopTemperature, kNeverStop);
    Write(kStartDuty, efi::kFullDuty);
    ClearBreaks();
  }

 private:
  uint8_t Read(FanRegister source) {
    uint8_t value = 0;
    // The tables name only registers that the chip has, which the service does not refuse.
    (void)service_.Read(source.bank, source.IndexFor(fan_), &value);
    return value;
  }

  void Write(FanRegister target, int value) {
    // As in Read.
    (void)service_.Write(target.bank, target.IndexFor(fan_), static_cast<uint8_t>(value));
  }

  void WriteEnds(CurvePoint start, int full_temperature) {
    Write(kStartTemperature, start.temperature);
    Write(kFullTemperature, full_temperature);
    Write(kStartDuty, start.duty);
  }

  void WriteFirstSegment(CurvePoint start, int slope, int full_temperature) {
    Write(kStopTemperature, kNeverStop);
    WriteEnds(start, full_temperature);
    Write(kSlope, slope);
    Write(kHysteresis, 0);
  }

  void WriteBreak(int temperature, int slope_change) {
    Write(kBreakTemperature, temperature);
    Write(kBreakOffset, 0);
    Write(kSlopeChange, slope_change | kEnable);
    Write(kSecondSlopeChange, 0);
    Write(kThirdSlopeChange, 0);
  }

  void ClearBreaks() {
    for (const FanRegister change : {kSlopeChange, kSecondSlopeChange, kThirdSlopeChange}) Write(change, 0);
  }

  void TakeCurveIn() {
    Write(kAutomatic, Read(kAutomatic) | kEnable);
    Write(kLatch, Read(kLatch) | kEnable);
    Write(kLatch, Read(kLatch) & ~kEnable);
  }

  efi::FanRegisterProtocol& service_;
  const efi::FanType fan_;
};

}  // namespace

void ZorbProgramFan(const efi::FanRecord& record, efi::FanProfile profile, bool stop_enabled) {
  auto* service = LocateProtocol<efi::FanRegisterProtocol>();
  if (!service) return;

  FanChannel channel(*service, record.type);
  const FanCurve& curve = record.CurveOf(profile);
  if (profile == efi::FanProfile::FullSpeed) {
    channel.ZorbSetFanRegisters();
  } else if (profile == efi::FanProfile::Manual) {
    channel.ZorbProgramFanCurve3(PointOf(curve, FanCurve::kLower), PointOf(curve, FanCurve::kMiddle),
                                 PointOf(curve, FanCurve::kUpper), stop_enabled);
  } else if (record.variant == efi::FanVariant::Pwm) {
    channel.ZorbProgramFanCurveA(PointOf(curve, 0), PointOf(curve, 1), FullDutyAt(curve.temperature[2]));
  } else {
    channel.ZorbProgramFanCurveB(PointOf(curve, 0), FullDutyAt(curve.temperature[1]));
  }
}

}  // namespace ovi
