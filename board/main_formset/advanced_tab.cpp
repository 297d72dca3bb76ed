/*
 * Writes the Advanced tab: its own page of links first, then the pages that those links open. Each
 * helper hands the FormWriter one or two forms and ties their questions to fields of the settings,
 * along with the defaults. A link and its form are joined by FormId alone, so a new page needs a
 * link, a form with the same id and a call in WriteAdvancedTab. The bodies are nested lambdas, and
 * a condition or repetition covers just what is written inside its own body.
 */
#include "board/main_formset/form_writer.h"
#include "resources/board_strings/advanced.h"
#include "resources/board_strings/common.h"
#include "resources/board_strings/tabs.h"

namespace ovi::board {
namespace {

// Ties a network question to a member of efi::NetworkStackSettings in the kNetworkStack store.
#define NETWORK_FIELD(member) OVI_FIELD(kNetworkStack, efi::NetworkStackSettings, member)

void WriteCpuForm(FormWriter& out) {
  out.Form(FormId::Cpu, Text::CpuConfiguration, [&] {
    out.Switch({Text::Virtualization, Text::VirtualizationHelp}, BOARD_FIELD(virtualization), kOff);
    out.CheckBox({Text::Multithreading, Text::MultithreadingHelp}, BOARD_FIELD(multithreading), kOn);
    out.CheckBox({Text::IdleStates, Text::IdleStatesHelp}, BOARD_FIELD(idle_states), kOn);
    // The range starts at 1, so the cores cannot all be switched off. The default is the upper
    // bound: with 8 cores, the choice runs from 1 to 8 and starts at 8.
    out.Number({Text::ActiveCores, Text::ActiveCoresHelp}, BOARD_FIELD(active_cores), {1, kProcessor.cores},
               kProcessor.cores);
  });
}

void WriteTrustedComputingForm(FormWriter& out) {
  out.Form(FormId::TrustedComputing, Text::TrustedComputing, [&] {
    out.Switch({Text::TpmSupport, Text::TrustedComputingHelp}, SETUP_FIELD(tpm_support), kOff);
    // TPM support is off by default, so the selection stays hidden until someone switches it on.
    out.ShownIf(Is(SETUP_FIELD(tpm_support), kOn), [&] {
      out.Choice({Text::TpmSelection, Text::TrustedComputingHelp}, SETUP_FIELD(discrete_tpm),
                 {{Text::FirmwareTpm, 0}, {Text::DiscreteTpm, 1}}, 0);
    });
  });
}

void WriteSataForm(FormWriter& out) {
  out.Form(FormId::Sata, Text::SataConfiguration, [&] {
    out.Switch({Text::SataController, Text::SataHelp}, BOARD_FIELD(sata_controller), kOn);
    // Grayed instead of hidden: with the controller off, mode and hot plug stay in sight but
    // cannot be changed.
    out.GrayedIf(Is(BOARD_FIELD(sata_controller), kOff), [&] {
      out.Choice({Text::SataMode, Text::SataModeHelp}, BOARD_FIELD(sata_mode), {{Text::Ahci, 0}, {Text::Raid, 1}}, 0);
      out.CheckBox({Text::HotPlug, Text::HotPlugHelp}, BOARD_FIELD(sata_hot_plug), kOff);
    });
  });
}

void WriteOnboardDevicesForm(FormWriter& out) {
  out.Form(FormId::OnboardDevices, Text::OnboardDevices, [&] {
    out.Switch({Text::AudioController, Text::OnboardDevicesHelp}, BOARD_FIELD(audio), kOn);
    out.Switch({Text::LanController, Text::OnboardDevicesHelp}, BOARD_FIELD(lan), kOn);
    out.CheckBox({Text::SerialPort, Text::OnboardDevicesHelp}, BOARD_FIELD(serial_port), kOn);
    out.ShownIf(Is(BOARD_FIELD(serial_port), kOn), [&] {
      // In steps of 8 from 0x2E8, the range has 35 values and meets the usual COM port addresses:
      // 0x2F8 after 2 steps, 0x3E8 after 32, and 0x3F8, its end and default, after 34.
      out.Number({Text::SerialPortBase, Text::SerialPortBaseHelp}, BOARD_FIELD(serial_port_base),
                 {0x2E8, 0x3F8, 8, efi::IfrDisplay::Hexadecimal}, 0x3F8);
    });
  });
}

void WritePowerForm(FormWriter& out) {
  out.Form(FormId::PowerManagement, Text::PowerManagement, [&] {
    // Carries two defaults, power off as the first and power on as the second, where the questions
    // below give a single one.
    out.Choice({Text::AfterPowerLoss, Text::PowerManagementHelp}, BOARD_FIELD(after_power_loss),
               {{Text::PowerOff, 0}, {Text::PowerOn, 1}, {Text::LastState, 2}}, Default(0, 1));
    out.Switch({Text::WakeOnAlarm, Text::WakeOnAlarmHelp}, BOARD_FIELD(wake_on_alarm), kOff);
    out.ShownIf(Is(BOARD_FIELD(wake_on_alarm), kOn), [&] {
      // Hour and minute are separate questions with a range each; their defaults together make
      // 07:30.
      out.Number({Text::AlarmHour, Text::WakeOnAlarmHelp}, BOARD_FIELD(alarm_hour), {0, 23}, 7);
      out.Number({Text::AlarmMinute, Text::WakeOnAlarmHelp}, BOARD_FIELD(alarm_minute), {0, 59}, 30);
    });
  });
}

void WriteNetworkStackForm(FormWriter& out) {
  out.Form(FormId::NetworkStack, Text::NetworkStackConfiguration, [&] {
    out.Switch({Text::NetworkStack, Text::NetworkStackHelp}, NETWORK_FIELD(enabled), kOff);
    out.ShownIf(Is(NETWORK_FIELD(enabled), kOn), [&] {
      // Once the stack is switched on, IPv4 boot starts out on and IPv6 boot off.
      out.Switch({Text::Ipv4Boot, Text::NetworkStackHelp}, NETWORK_FIELD(ipv4_boot), kOn);
      out.Switch({Text::Ipv6Boot, Text::NetworkStackHelp}, NETWORK_FIELD(ipv6_boot), kOff);
    });
  });
}

void WriteDriverHealthForms(FormWriter& out) {
  // Both forms use this label, and their bodies capture it by reference, so they have to run
  // before this function returns.
  const Label label{Text::DriverHealth, Text::DriverHealthHelp};
  out.Form(FormId::DriverHealth, Text::DriverHealth, [&] {
    // The count is the first word of its store. At 0 this line stands in for the links, so the
    // page is not left blank.
    out.ShownIf(Is(FirstWord(store::kDriverHealthCount), 0), [&] { out.Fact(Text::NoHealthReports, Text::Empty); });
    out.Repeated(store::kDriverHealthCount, [&] { out.Link(label, FormId::HealthControllers); });
  });
  out.Form(FormId::HealthControllers, Text::Controllers, [&] {
    // These links name the form they stand on as their target, so the target alone leads no
    // further.
    out.Repeated(store::kDriverHealthControllerCount, [&] { out.Link(label, FormId::HealthControllers); });
  });
}

}  // namespace

void WriteAdvancedTab(FormWriter& out) {
  out.Form(FormId::Advanced, Text::AdvancedTab, [&] {
    out.Link({Text::CpuConfiguration, Text::CpuConfigurationHelp}, FormId::Cpu);
    out.Link({Text::TrustedComputing, Text::TrustedComputingHelp}, FormId::TrustedComputing);
    out.Link({Text::SataConfiguration, Text::SataHelp}, FormId::Sata);
    out.Link({Text::OnboardDevices, Text::OnboardDevicesHelp}, FormId::OnboardDevices);
    out.Link({Text::PowerManagement, Text::PowerManagementHelp}, FormId::PowerManagement);
    out.Link({Text::NetworkStackConfiguration, Text::NetworkStackHelp}, FormId::NetworkStack);
    // Unlike the links above it, this one is written with a question id.
    out.Link({Text::DriverHealth, Text::DriverHealthHelp}, FormId::DriverHealth, question::kDriverHealth);
    out.Separator();
    // These links have an empty prompt and point back at the Advanced form; what sets them apart
    // from the fixed links is the id kOtherFormset.
    out.Repeated(store::kDynamicPageCount, [&] { out.Link({Text::Empty}, FormId::Advanced, question::kOtherFormset); });
  });
  WriteCpuForm(out);
  WriteTrustedComputingForm(out);
  WriteSataForm(out);
  WriteOnboardDevicesForm(out);
  WritePowerForm(out);
  WriteNetworkStackForm(out);
  WriteDriverHealthForms(out);
}

}  // namespace ovi::board
