// What setup and the board's fan driver tell each other, and the registers of the fan controller.
#pragma once

#include <array>

#include "platform/board/setup_variables.h"

namespace ovi::efi {

enum class FanType : uint32_t { Cpu = 14, Chassis = 15 };
inline constexpr std::array kFanTypes = {FanType::Cpu, FanType::Chassis};

// The fan's place in `kFanTypes`, and in every other list of fans.
constexpr size_t IndexOf(FanType fan) { return fan == FanType::Cpu ? 0 : 1; }

enum class FanProfile : uint32_t { Standard, Silent, Turbo, Manual, FullSpeed };

// How the header drives its fan. Each fan has a record for either way.
enum class FanVariant : uint32_t {
  Pwm,
  Dc,
  Fixed,  // not for the user to switch
};

inline constexpr uint32_t kFullDuty = 255;

struct FanCurve {
  // The user shapes a manual curve by its three inner points; the outer two only limit them.
  enum Point : size_t { kBase, kLower, kMiddle, kUpper, kEnd, kPoints };

  // The least distance between the inner points, in degrees.
  static constexpr uint32_t kSpacing = 5;

  std::array<uint32_t, kPoints> temperature;  // in degrees Celsius
  std::array<uint32_t, kPoints> duty;         // out of kFullDuty

  friend bool operator==(const FanCurve&, const FanCurve&) = default;
};

struct FanRecord {
  FanType type;
  FanProfile profile;
  FanVariant variant;
  bool can_stop;  // below the lower point of the manual curve
  bool stop_enabled;
  uint8_t reserved[2];
  FanCurve standard;
  FanCurve turbo;
  FanCurve silent;
  FanCurve full_speed;
  FanCurve manual;
  uint32_t base_temperature;
  uint32_t minimum_duty;

  constexpr const FanCurve& CurveOf(FanProfile chosen) const {
    switch (chosen) {
      case FanProfile::Silent:
        return silent;
      case FanProfile::Turbo:
        return turbo;
      case FanProfile::Manual:
        return manual;
      case FanProfile::FullSpeed:
        return full_speed;
      default:
        return standard;
    }
  }
};
static_assert(sizeof(FanRecord) == 224 && offsetof(FanRecord, stop_enabled) == 13);
static_assert(offsetof(FanRecord, standard) == 16 && offsetof(FanRecord, manual) == 176);

// Setup installs it once more, on a new handle, whenever it has rebuilt the records.
struct FanSettingsProtocol {
  static constexpr Guid kGuid = MakeGuid("668A01C6-3A88-4C0A-9152-A1B83FB84196");

  std::array<FanRecord, kFanTypes.size()> active;
};

// The value of `kFanCurves`: the board's curves, each for a PWM fan and then for a DC fan.
struct FanCurveConstants {
  struct StandardCurve {
    uint8_t temperature[FanCurve::kPoints];
    uint8_t duty[FanCurve::kPoints - 1];  // The last point is at full duty.
  };

  StandardCurve standard[kFanTypes.size()][2];
  uint8_t turbo_lead[2][FanCurve::kPoints];  // how many degrees earlier than the standard curve it gets there
  uint8_t silent_lag[2][FanCurve::kPoints];
};
static_assert(sizeof(FanCurveConstants) == 56 && offsetof(FanCurveConstants, silent_lag) == 46);

// What the headers found plugged in.
inline constexpr VariableName kDetectedFans{u"SetupHWMFeatures", kSetupVariableGuid};
struct DetectedFans {
  static constexpr uint8_t kDcFan = 1;

  struct {
    uint8_t kind;
    uint8_t reserved;
  } header[kFanTypes.size()];
  uint8_t reserved[3];
};
static_assert(sizeof(DetectedFans) == 7);

// Calibration finds the lowest duty at which each fan still turns. A null interface under this GUID asks for it.
inline constexpr Guid kFanCalibrationRequestGuid = MakeGuid("11E1E16E-6536-45B2-B4BD-1BD92C0516DC");

inline constexpr VariableName kCalibratedDuties{u"FanCalibrateData", MakeGuid("948343AC-A700-4FAB-91C1-AC27C16A0CC3")};
using CalibratedDuties = std::array<uint8_t, kFanTypes.size()>;  // in percent

inline constexpr VariableName kCalibratedDrives{u"FanCalibrateFlag", kSetupVariableGuid};
enum class CalibratedDrive : uint32_t { None, Dc, Pwm };
using CalibratedDrives = std::array<CalibratedDrive, kFanTypes.size()>;

struct FanRegisterProtocol {
  static constexpr Guid kGuid = MakeGuid("6903637D-EDB3-4B98-A0C3-D4AC7E878BC3");

  void* reserved[4];
  Status (*Read)(uint8_t bank, uint8_t index, uint8_t* value);
  Status (*Write)(uint8_t bank, uint8_t index, uint8_t value);
};

struct FanRegister {
  uint8_t bank;
  uint8_t first;   // the CPU fan's
  uint8_t stride;  // from one fan's to the next

  constexpr uint8_t IndexFor(FanType fan) const { return static_cast<uint8_t>(first + stride * IndexOf(fan)); }
};

namespace fan_register {

inline constexpr FanRegister kLatch{0, 0x0A, 0};  // A pulse of kEnable takes a new curve in.
inline constexpr FanRegister kAutomatic{0, 0x15, 1};
inline constexpr FanRegister kStopTemperature{0, 0x60, 8};
inline constexpr FanRegister kStartTemperature{0, 0x61, 8};
inline constexpr FanRegister kFullTemperature{0, 0x62, 8};
inline constexpr FanRegister kStartDuty{0, 0x63, 8};
inline constexpr FanRegister kSlope{0, 0x64, 8};
inline constexpr FanRegister kHysteresis{0, 0x65, 8};
inline constexpr FanRegister kBreakTemperature{2, 0x10, 16};
inline constexpr FanRegister kSlopeChange{2, 0x11, 16};  // with kEnable when the curve has a break
inline constexpr FanRegister kBreakOffset{2, 0x13, 16};
inline constexpr FanRegister kSecondSlopeChange{2, 0x15, 16};
inline constexpr FanRegister kThirdSlopeChange{2, 0x19, 16};

inline constexpr uint8_t kEnable = 0x80;
inline constexpr uint8_t kNeverStop = 0x80;
// A slope has seven bits, and counts eighths of a duty step per degree.
inline constexpr uint8_t kSteepestSlope = 0x7F;
inline constexpr int kSlopeUnit = 8;

}  // namespace fan_register
}  // namespace ovi::efi
