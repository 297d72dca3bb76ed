#include "board/main_formset/form_writer.h"
#include "resources/board_strings/common.h"
#include "resources/board_strings/monitor.h"
#include "resources/board_strings/overclocking.h"
#include "resources/board_strings/tabs.h"

namespace ovi::board {
namespace {

using efi::FanSettings;

constexpr SensorRow kSensorRows[] = {
    {Sensor::CpuTemperature, Text::CpuTemperature, Text::CpuTemperatureValue},
    {Sensor::BoardTemperature, Text::BoardTemperature, Text::BoardTemperatureValue},
    {Sensor::CpuFan, Text::CpuFanSpeed, Text::CpuFanSpeedValue},
    {Sensor::ChassisFan, Text::ChassisFanSpeed, Text::ChassisFanSpeedValue},
    {Sensor::CoreVoltage, Text::CoreVoltage, Text::CoreVoltageValue},
    {Sensor::Rail3V, Text::Rail3V, Text::Rail3VValue},
    {Sensor::Rail5V, Text::Rail5V, Text::Rail5VValue},
    {Sensor::Rail12V, Text::Rail12V, Text::Rail12VValue},
};

struct Fan {
  size_t position;
  FormId form;
  StringToken title;
  StringToken control;
  StringToken profile;
  bool may_stop;

  constexpr Field At(size_t offset) const { return {&store::kFans, position * sizeof(FanSettings) + offset}; }
};

constexpr Fan kFans[] = {
    {0, FormId::CpuFan, Text::CpuFan, Text::CpuFanControl, Text::CpuFanProfile, false},
    {1, FormId::ChassisFan, Text::ChassisFan, Text::ChassisFanControl, Text::ChassisFanProfile, true},
};

// A DC fan needs a good part of its voltage to turn at all.
struct Drive {
  size_t element;
  int64_t min_duty;
  int64_t middle_duty;
};
constexpr Drive kPwm{0, 20, 50};
constexpr Drive kDc{1, 60, 75};

constexpr Range kTemperatures{20, 75};

void WriteCurvePoints(FormWriter& out, const Fan& fan, const Drive& drive) {
  const Field middle = fan.At(offsetof(FanSettings, middle_temperature) + drive.element);
  const Field upper = fan.At(offsetof(FanSettings, upper_temperature));
  const Range duties{drive.min_duty, 100};
  out.Number({Text::MiddleTemperature, Text::FanPointHelp}, middle, kTemperatures, 50, [&] {
    out.ifr().InconsistentIf(Text::FanCurveError, IsAbove(middle, Expr::Question(upper.question_id())));
  });
  out.Number({Text::MiddleDuty, Text::FanPointHelp}, fan.At(offsetof(FanSettings, middle_duty) + drive.element), duties,
             drive.middle_duty);
  out.Number({Text::LowerTemperature, Text::FanPointHelp},
             fan.At(offsetof(FanSettings, lower_temperature) + drive.element), kTemperatures, 30);
  out.Number({Text::LowerDuty, Text::FanPointHelp}, fan.At(offsetof(FanSettings, lower_duty) + drive.element), duties,
             drive.min_duty);
}

void WriteManualCurve(FormWriter& out, const Fan& fan) {
  const Field control = fan.At(offsetof(FanSettings, control));
  out.Number({Text::UpperTemperature, Text::FanPointHelp}, fan.At(offsetof(FanSettings, upper_temperature)),
             kTemperatures, 70);
  out.Number({Text::UpperDuty, Text::FanPointHelp}, fan.At(offsetof(FanSettings, upper_duty)), {kPwm.min_duty, 100},
             100);
  out.ShownIf(!Is(control, FanSettings::kDc), [&] { WriteCurvePoints(out, fan, kPwm); });
  out.ShownIf(Is(control, FanSettings::kDc), [&] {
    WriteCurvePoints(out, fan, kDc);
    if (fan.may_stop) {
      out.CheckBox({Text::AllowFanStop, Text::AllowFanStopHelp}, fan.At(offsetof(FanSettings, allow_stop)), kOff);
    }
  });
}

void WriteFanForm(FormWriter& out, const Fan& fan) {
  const Field control = fan.At(offsetof(FanSettings, control));
  const Field profile = fan.At(offsetof(FanSettings, profile));
  out.Form(fan.form, fan.title, [&] {
    out.Choice({fan.control, Text::FanControlHelp}, control,
               {{Text::Disabled, FanSettings::kFullSpeed},
                {Text::Auto, FanSettings::kDetect},
                {Text::FanDc, FanSettings::kDc},
                {Text::FanPwm, FanSettings::kPwm}},
               FanSettings::kDetect);
    out.ShownIf(!Is(control, FanSettings::kFullSpeed), [&] {
      out.Choice({Text::FanLowerLimit, Text::FanLowerLimitHelp}, fan.At(offsetof(FanSettings, lower_speed_limit)),
                 {{Text::Ignore, 0},
                  {Text::Rpm200, 1},
                  {Text::Rpm300, 2},
                  {Text::Rpm400, 3},
                  {Text::Rpm500, 4},
                  {Text::Rpm600, 5}},
                 1);
      out.Choice({fan.profile, Text::FanHelp}, profile,
                 {{Text::FanStandard, FanSettings::kStandard},
                  {Text::FanSilent, FanSettings::kSilent},
                  {Text::FanTurbo, FanSettings::kTurbo},
                  {Text::Manual, FanSettings::kManual}},
                 FanSettings::kStandard);
      out.ShownIf(Is(profile, FanSettings::kManual), [&] { WriteManualCurve(out, fan); });
    });
  });
}

}  // namespace

std::span<const SensorRow> SensorRows() { return kSensorRows; }

void WriteMonitorTab(FormWriter& out) {
  out.Form(FormId::Monitor, Text::MonitorTab, [&] {
    for (const Fan& fan : kFans) out.Link({fan.title, Text::FanHelp}, fan.form);
    out.Separator();
    for (const SensorRow& row : kSensorRows) {
      out.Choice({row.prompt, Text::SensorHelp}, row.field(), {{row.reading, kOn}, {Text::Ignore, kOff}}, kOn,
                 efi::IfrQuestion::kCallback);
    }
  });
  for (const Fan& fan : kFans) WriteFanForm(out, fan);
}

}  // namespace ovi::board
