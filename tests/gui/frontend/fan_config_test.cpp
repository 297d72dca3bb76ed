#include "gui/frontend/fan/fan_config.h"

#include "base/format.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "gui/controls/fan_chart_scale.h"
#include "gui/frontend/fan/fan_programming.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "tests/driver/setup_run.h"

namespace ovi::bed {
namespace {

using efi::FanCurve;
using efi::FanProfile;
using efi::FanSettings;
using efi::FanType;
using efi::FanVariant;
using Five = std::array<uint32_t, FanCurve::kPoints>;

Bytes& CacheOf(const VariableName& variable) {
  return *CurrentValues().Entry(*Tables().FindVariable(variable.name, variable.vendor));
}

// Listens in on the board's register service.
class FanConfigTest : public SetupRunTest {
 protected:
  FanConfigTest() {
    board_write_ = std::exchange(service_->Write, [](uint8_t bank, uint8_t index, uint8_t value) {
      writes_ += Format(u"%s%d:%02X=%02X", writes_.empty() ? u"" : u" ", bank, index, value);
      return board_write_(bank, index, value);
    });
    EXPECT_EQ(FanConfigLoad(), Status::Success);
  }

  // Each as bank:register=value.
  static std::u16string TakeWrites() { return std::exchange(writes_, {}); }

  int Register(efi::FanRegister which) const {
    uint8_t value = 0;
    EXPECT_EQ(service_->Read(which.bank, which.first, &value), Status::Success);
    return value;
  }

  Bytes& zorb_ = CacheOf(efi::kFanSettings);

 private:
  efi::FanRegisterProtocol* service_ = LocateProtocol<efi::FanRegisterProtocol>();
  static inline decltype(efi::FanRegisterProtocol::Write) board_write_;
  static inline std::u16string writes_;
};

TEST_F(FanConfigTest, RecordsFollowTheVariablesAndEachLoadIsPublished) {
  const efi::FanRecord& cpu = ActiveFanRecord(FanType::Cpu);
  const efi::FanRecord& chassis = ActiveFanRecord(FanType::Chassis);
  EXPECT_EQ(cpu.variant, FanVariant::Fixed);
  EXPECT_EQ(cpu.standard, (FanCurve{{30, 50, 70, 75, 80}, {64, 115, 255, 255, 255}}));
  EXPECT_EQ(cpu.turbo.temperature, (Five{20, 35, 55, 60, 65}));
  EXPECT_EQ(cpu.silent.temperature, (Five{40, 60, 75, 80, 85}));
  EXPECT_EQ(cpu.manual, (FanCurve{{0, 30, 50, 70, 75}, {51, 51, 128, 255, 255}}));
  EXPECT_EQ(chassis.variant, FanVariant::Dc);  // as its header detected
  EXPECT_EQ(chassis.manual.duty, (Five{153, 153, 191, 255, 255}));

  zorb_[0] = FanSettings::kFullSpeed;
  zorb_[5] = 90;  // the upper temperature, and the middle one
  zorb_[7] = 80;
  zorb_[18] = FanSettings::kPwm;
  zorb_[19] = 200;                        // no profile
  zorb_[23] = zorb_[25] = zorb_[29] = 0;  // all three temperatures
  EXPECT_EQ(FanConfigLoad(), Status::Success);
  EXPECT_EQ(cpu.profile, FanProfile::FullSpeed);
  EXPECT_EQ(cpu.manual.temperature, (Five{0, 30, 70, 75, 75}));
  EXPECT_EQ(chassis.variant, FanVariant::Pwm);
  EXPECT_EQ(chassis.profile, FanProfile::Standard);
  EXPECT_EQ(chassis.manual.temperature, (Five{0, 0, 5, 10, 75}));

  EXPECT_EQ(LocateHandles<efi::FanSettingsProtocol>().size(), 2u);
  EXPECT_EQ(&LocateProtocol<efi::FanSettingsProtocol>()->active[1], &chassis);
}

TEST_F(FanConfigTest, ACalibrationHoldsOnlyForTheDriveThatItWasMadeWith) {
  using enum efi::CalibratedDrive;
  EXPECT_EQ(WriteVariable(efi::kCalibratedDuties, efi::kVariableStored, BytesOf(efi::CalibratedDuties{30, 40})),
            Status::Success);
  EXPECT_EQ(WriteVariable(efi::kCalibratedDrives, efi::kVariableStored, BytesOf(efi::CalibratedDrives{Pwm, Pwm})),
            Status::Success);
  EXPECT_EQ(FanConfigLoad(), Status::Success);
  EXPECT_EQ(ActiveFanRecord(FanType::Cpu).minimum_duty, 77u);
  EXPECT_EQ(ActiveFanRecord(FanType::Chassis).minimum_duty, 153u);
}

TEST_F(FanConfigTest, EachProfileWritesItsRegistersInOrder) {
  FanModeApply({FanType::Cpu, FanProfile::Standard, FanVariant::Fixed});
  EXPECT_EQ(TakeWrites(),
            u"2:11=00 0:60=80 0:61=1E 0:62=46 0:63=40 0:64=14 0:65=00 2:10=32 2:13=00 2:11=A4 2:15=00 2:19=00 "
            u"0:15=80 0:0A=80 0:0A=00");
  FanModeApply({FanType::Chassis, FanProfile::Silent, FanVariant::Dc});
  EXPECT_EQ(TakeWrites(),
            u"0:68=80 0:69=2D 0:6A=4B 0:6B=99 0:6C=1B 0:6D=00 2:21=00 2:25=00 2:29=00 0:16=80 0:0A=80 0:0A=00");
  FanModeApply(
      {FanType::Chassis, FanProfile::Manual, FanVariant::Dc, {{0, 32, 52, 62, 75}, {153, 160, 180, 250, 255}}, true});
  EXPECT_EQ(TakeWrites(),
            u"2:21=00 0:69=20 0:6A=3E 0:6B=A0 0:6C=08 2:20=34 2:23=00 2:21=B0 2:25=00 2:29=00 0:16=80 0:0A=80 0:0A=00 "
            u"0:68=20");
  FanModeApply({FanType::Chassis, FanProfile::FullSpeed, FanVariant::Dc});
  EXPECT_EQ(TakeWrites(), u"0:68=80 0:6B=FF 2:21=00 2:25=00 2:29=00");
}

TEST_F(FanConfigTest, SlopesStayWithinWhatTheControllerCanDo) {
  constexpr struct {
    const char* what;
    FanProfile profile;
    FanVariant variant;
    FanCurve curve;
    int slope;
    int change;
  } kCases[] = {
      {"truncated", FanProfile::Standard, FanVariant::Dc, {{20, 60}, {0}}, 0x33, 0},
      {"too steep", FanProfile::Standard, FanVariant::Dc, {{20, 32}, {51}}, 127, 0},
      {"no width", FanProfile::Standard, FanVariant::Pwm, {{40, 40, 30}, {51, 100}}, 127, 0x80},
      {"flattening", FanProfile::Standard, FanVariant::Pwm, {{20, 30, 70}, {55, 155}}, 80, (20 - 80) & 0xFF},
      {"manual, flattening", FanProfile::Manual, FanVariant::Pwm, {{0, 20, 30, 60}, {0, 55, 200, 255}}, 40, 0x80},
      {"manual, a step", FanProfile::Manual, FanVariant::Pwm, {{0, 20, 60, 60}, {0, 55, 95, 255}}, 8, 0x80 | 119},
      {"manual, falling", FanProfile::Manual, FanVariant::Pwm, {{0, 20, 40, 60}, {0, 200, 100, 200}}, 0, 0x80 | 40},
  };
  for (const auto& test : kCases) {
    efi::FanRecord record = ActiveFanRecord(FanType::Cpu);
    record.variant = test.variant;
    record.standard = record.manual = test.curve;
    ZorbProgramFan(record, test.profile, false);
    EXPECT_EQ(Register(efi::fan_register::kSlope), test.slope) << test.what;
    EXPECT_EQ(Register(efi::fan_register::kSlopeChange), test.change) << test.what;
  }
}

TEST_F(FanConfigTest, AChoiceChangesItsOwnBytesAndNoOthers) {
  Bytes expected = zorb_;
  const auto expect = [&](std::initializer_list<std::pair<size_t, uint8_t>> changes) {
    for (const auto& [offset, value] : changes) expected[offset] = value;
    EXPECT_EQ(zorb_, expected);
  };
  // Below the minimum duty, and beyond the last temperature.
  FanModeApply({FanType::Cpu, FanProfile::Manual, FanVariant::Fixed, {{0, 25, 45, 90, 75}, {51, 10, 102, 204, 255}}});
  expect({{0, 3}, {1, 3}, {11, 25}, {7, 45}, {5, 75}, {13, 20}, {9, 40}, {6, 80}});
  FanModeApply({FanType::Cpu, FanProfile::FullSpeed, FanVariant::Fixed});
  expect({{0, 0}});
  FanModeApply(
      {FanType::Chassis, FanProfile::Manual, FanVariant::Dc, {{0, 35, 55, 65, 75}, {153, 179, 204, 100, 255}}, true});
  expect({{18, 2}, {19, 3}, {30, 35}, {26, 55}, {23, 65}, {32, 70}, {28, 80}, {24, 100}, {33, 1}});
  FanModeApply({FanType::Chassis, FanProfile::Turbo, FanVariant::Pwm});
  expect({{18, 3}, {19, 2}});
}

TEST_F(FanConfigTest, ShortVariablesAndAMissingServiceDoNoHarm) {
  for (const auto& [variable, size] : {std::pair{efi::kFanSettings, 33}, std::pair{efi::kFanCurves, 55}}) {
    const Bytes whole = CacheOf(variable);
    CacheOf(variable) = Bytes(size, 9);
    const Bytes settings = zorb_;
    EXPECT_EQ(FanConfigLoad(), Status::Success);
    FanModeApply({FanType::Chassis, FanProfile::Manual, FanVariant::Dc});
    EXPECT_EQ(zorb_, settings);
    EXPECT_EQ(TakeWrites(), u"");
    CacheOf(variable) = whole;
  }

  EXPECT_EQ(BootServices().UninstallProtocolInterface(LocateHandles<efi::FanRegisterProtocol>().front(),
                                                      &efi::FanRegisterProtocol::kGuid,
                                                      LocateProtocol<efi::FanRegisterProtocol>()),
            Status::Success);
  FanModeApply({FanType::Cpu, FanProfile::Turbo, FanVariant::Fixed});
  EXPECT_EQ(zorb_[1], FanSettings::kTurbo);
  EXPECT_EQ(TakeWrites(), u"");
}

TEST(FanChartScaleTest, NoDegreeOrPercentIsLostOnTheWayThroughPixels) {
  for (uint32_t value = 0; value <= 100; ++value) {
    const FanCurve curve{{value}, {PercentToDuty(value)}};
    EXPECT_EQ(ZorbChartToCurve(ZorbCurveToChart(curve)), curve);
    EXPECT_EQ(DutyToPercent(curve.duty[0]), value);
  }
  EXPECT_EQ(ZorbCurveToChart({{0, 30, 50, 100, 300}, {0, 51, 128, 255, 650}}),
            (FanCurve{{0, 149, 248, 495, 495}, {246, 197, 123, 0, 0}}));
}

}  // namespace
}  // namespace ovi::bed
