#include "board/main_formset/form_writer.h"
#include "resources/board_strings/common.h"
#include "resources/board_strings/overclocking.h"
#include "resources/board_strings/tabs.h"

namespace ovi::board {
namespace {

using enum BoardSettings::Mode;

constexpr uint8_t kNormalTuningMode = 1;
constexpr uint16_t kHighestSafeMillivolts = 1450;

void WriteClocks(FormWriter& out) {
  out.Choice({Text::OverclockTuner, Text::OverclockTunerHelp}, BOARD_FIELD(overclock_tuner),
             {{Text::Auto, kAuto}, {Text::Manual, kManual}, {Text::MemoryProfile, kMemoryProfile}}, kAuto);
  out.ShownIf(Is(BOARD_FIELD(overclock_tuner), kManual), [&] {
    out.Number({Text::BaseClock, Text::BaseClockHelp}, BOARD_FIELD(base_clock), {96, 118}, 100);
  });
  out.GrayedIf(Is(BOARD_FIELD(overclock_tuner), kMemoryProfile), [&] {
    out.Choice({Text::MemoryFrequency, Text::MemoryFrequencyHelp}, BOARD_FIELD(memory_frequency),
               {{Text::Auto, kAuto},
                {Text::Ddr2133, 2133},
                {Text::Ddr2400, 2400},
                {Text::Ddr2666, 2666},
                {Text::Ddr2933, 2933},
                {Text::Ddr3200, 3200},
                {Text::Ddr3600, 3600}},
               kAuto);
  });
  out.Number({Text::CoreRatio, Text::CoreRatioHelp}, BOARD_FIELD(core_ratio), {22, 63}, kProcessor.ratio);
  out.Switch({Text::PerformanceBoost, Text::PerformanceBoostHelp},
             OVI_FIELD(kOverclock, efi::OverclockSettings, performance_boost), kOff);
  out.Switch({Text::PowerSaving, Text::PowerSavingHelp}, OVI_FIELD(kOverclock, efi::OverclockSettings, power_saving),
             kOff);
  out.Hidden(SETUP_FIELD(tuning_mode), kNormalTuningMode);
}

void WriteCoreVoltage(FormWriter& out) {
  constexpr Field kMode = BOARD_FIELD(core_voltage_mode);
  out.Choice({Text::CoreVoltage, Text::VoltageHelp}, kMode,
             {{Text::Auto, kAuto}, {Text::OffsetMode, kOffset}, {Text::Manual, kManual}}, kAuto);
  out.ShownIf(Is(kMode, kOffset), [&] {
    out.Choice({Text::OffsetSign, Text::VoltageHelp}, BOARD_FIELD(core_offset_sign),
               {{Text::Plus, 0}, {Text::Minus, 1}}, 0);
    out.Number({Text::CoreVoltageOffset, Text::VoltageHelp}, BOARD_FIELD(core_offset), {0, 200, 5}, 0);
  });
  out.ShownIf(Is(kMode, kManual), [&] {
    out.Number({Text::CoreVoltageOverride, Text::VoltageHelp}, BOARD_FIELD(core_voltage), {750, 1600, 5}, 1200, [&] {
      out.ifr().NoSubmitIf(Text::OvervoltageError,
                           Is(kMode, kManual) && Is(BOARD_FIELD(overvoltage_protection), kOn) &&
                               IsAbove(BOARD_FIELD(core_voltage), Expr::Number(kHighestSafeMillivolts)));
    });
    out.CheckBox({Text::OvervoltageProtection, Text::OvervoltageProtectionHelp}, BOARD_FIELD(overvoltage_protection),
                 kOn);
  });
}

void WriteOtherVoltages(FormWriter& out) {
  out.Choice({Text::SocVoltage, Text::VoltageHelp}, BOARD_FIELD(soc_voltage_mode),
             {{Text::Auto, kAuto}, {Text::OffsetMode, kOffset}}, kAuto);
  out.ShownIf(Is(BOARD_FIELD(soc_voltage_mode), kOffset), [&] {
    out.Number({Text::SocVoltageOffset, Text::VoltageHelp}, BOARD_FIELD(soc_offset),
               {-200, 200, 5, efi::IfrDisplay::SignedDecimal}, 0);
  });
  out.Choice({Text::DramVoltage, Text::VoltageHelp}, BOARD_FIELD(dram_voltage),
             {{Text::Auto, kAuto},
              {Text::Volts120, 1200},
              {Text::Volts125, 1250},
              {Text::Volts130, 1300},
              {Text::Volts135, 1350},
              {Text::Volts140, 1400}},
             kAuto);
}

void WriteDramTimingForm(FormWriter& out) {
  out.Form(FormId::DramTiming, Text::DramTiming, [&] {
    size_t timing = 0;
    for (const StringToken prompt : {Text::CasLatency, Text::ReadDelay, Text::WriteDelay, Text::RowPrecharge}) {
      out.Choice(
          {prompt, Text::DramTimingHelp}, Element(BOARD_FIELD(dram_timings), timing++),
          {{Text::Auto, kAuto}, {Text::Clocks14, 14}, {Text::Clocks16, 16}, {Text::Clocks18, 18}, {Text::Clocks20, 20}},
          kAuto);
    }
    out.Choice({Text::RowActive, Text::DramTimingHelp}, Element(BOARD_FIELD(dram_timings), timing),
               {{Text::Auto, kAuto}, {Text::Clocks32, 32}, {Text::Clocks36, 36}, {Text::Clocks40, 40}}, kAuto);
  });
}

}  // namespace

void WriteOverclockingTab(FormWriter& out) {
  out.Form(FormId::Overclocking, Text::OverclockingTab, [&] {
    WriteClocks(out);
    out.Link({Text::Presets, Text::PresetsHelp}, FormId::Presets);
    out.Link({Text::DramTiming, Text::DramTimingHelp}, FormId::DramTiming);
    out.Separator();
    out.Heading(Text::Voltages);
    WriteCoreVoltage(out);
    WriteOtherVoltages(out);
  });
  WriteDramTimingForm(out);
  out.Form(FormId::Presets, Text::Presets, [&] {
    out.Repeated(store::kPresets, [&] { out.Link({Text::Presets}, FormId::Presets, question::kPreset); });
  });
}

}  // namespace ovi::board
