/*
 * Writes the Boot tab with its pages for boot configuration, CSM, secure boot and BBS priorities.
 * WriteBootTab writes the tab's form first, with the boot lists inside it, and then the forms that
 * its links name by FormId. Fixed questions bring their options and defaults along, while the
 * order lists are repeated over a count store and leave the options to the browser.
 */
#include "board/main_formset/form_writer.h"
#include "resources/board_strings/boot.h"
#include "resources/board_strings/common.h"
#include "resources/board_strings/tabs.h"

namespace ovi::board {
namespace {

void WriteBootConfigurationForm(FormWriter& out) {
  out.Form(FormId::BootConfiguration, Text::BootConfiguration, [&] {
    out.Switch({Text::BootLogo, Text::BootLogoHelp}, kQuietBoot, Default(kOn, kOff), FormWriter::kAtOnce);
    // The delay has no member in a settings structure: it is the first word of the kTimeout store,
    // held between 0 and 60.
    out.Number({Text::PostDelay, Text::PostDelayHelp}, FirstWord(store::kTimeout), {0, 60}, 3);
    out.CheckBox({Text::NumLock, Text::NumLockHelp}, BOARD_FIELD(num_lock), kOn);
    out.Separator();
    out.Choice({Text::SetupMode, Text::SetupModeHelp}, SETUP_FIELD(start_in_ovi_mode),
               {{Text::AdvancedMode, 0}, {Text::OviMode, 1}}, 0, FormWriter::kAtOnce);
    // The field says that animations are off, so the values are reversed: Enabled stores 0, which
    // is also the default, and Disabled stores 1.
    out.Choice({Text::Animations, Text::AnimationsHelp}, SETUP_FIELD(animations_off),
               {{Text::Disabled, 1}, {Text::Enabled, 0}}, 0, FormWriter::kAtOnce);
  });
}

void WriteCsmForm(FormWriter& out) {
  // The boot ROM questions differ only in prompt and field; sharing the options here keeps their
  // values and their legacy default alike.
  const auto boot_rom = [&](StringToken prompt, Field field) {
    out.Choice({prompt, Text::CsmHelp}, field,
               {{Text::Disabled, efi::kNoBootRom},
                {Text::LegacyOnly, efi::kLegacyBootRom},
                {Text::UefiOnly, efi::kUefiBootRom}},
               efi::kLegacyBootRom);
  };
  out.Form(FormId::Csm, Text::Csm, [&] {
    out.Choice({Text::LaunchCsm, Text::CsmHelp}, SETUP_FIELD(csm_choice),
               {{Text::Auto, efi::kCsmAuto}, {Text::Enabled, efi::kCsmOn}, {Text::Disabled, efi::kCsmOff}},
               efi::kCsmOff);
    // Shown for Enabled alone: Auto hides these questions too, and so does the default, Disabled.
    out.ShownIf(Is(SETUP_FIELD(csm_choice), efi::kCsmOn), [&] {
      out.Choice({Text::BootDeviceControl, Text::CsmHelp}, SETUP_FIELD(boot_device_control),
                 {{Text::UefiAndLegacy, efi::kUefiAndLegacyDevices},
                  {Text::LegacyOnly, efi::kLegacyDevicesOnly},
                  {Text::UefiOnly, efi::kUefiDevicesOnly}},
                 efi::kUefiAndLegacyDevices);
      boot_rom(Text::NetworkBootRom, SETUP_FIELD(network_boot_rom));
      boot_rom(Text::StorageBootRom, SETUP_FIELD(storage_boot_rom));
      boot_rom(Text::OtherBootRom, SETUP_FIELD(other_boot_rom));
    });
    // These two settings belong to the form and have defaults, but the user does not get to see or
    // change them here.
    out.Hidden(SETUP_FIELD(csm_state), efi::kCsmOff);
    out.Hidden(SETUP_FIELD(video_boot_rom), efi::kLegacyVideoBootRom);
  });
}

void WriteSecureBootForm(FormWriter& out) {
  constexpr Field kActive{&store::kSecureBoot};
  // This field is 1 while no platform key is enrolled, the reverse of the line that shows it. The
  // text for 0 comes first in State, so 0 reads Yes and 1 reads No.
  constexpr Field kNoPlatformKey{&store::kSetupMode};
  out.Form(FormId::SecureBoot, Text::SecureBoot, [&] {
    out.State(Text::SecureBootState, kActive, Text::Disabled, Text::Enabled);
    out.State(Text::PlatformKey, kNoPlatformKey, Text::Yes, Text::No);
    out.Separator();
    out.Choice({Text::OsType, Text::SecureBootHelp}, {&store::kSecureBootSetup},
               {{Text::OtherOs, 0}, {Text::SignedOs, 1}}, 0);
    // Hidden without a default, unlike the CSM fields: the form displays these two states and
    // offers no way to set them.
    out.Hidden(kActive);
    out.Hidden(kNoPlatformKey);
  });
}

// Writes entries but no form of its own, so it has to be called inside the body of an open form,
// as WriteBootTab does.
void WriteBootLists(FormWriter& out) {
  out.Heading(Text::BootPriorities);
  out.Repeated(store::kBootOptionCount, [&] {
    out.BrowserChoice({Text::BootOptionNumber, Text::BootOrderHelp}, store::kBootOrder);
  });
  // However many groups there are, their links all lead to the one BbsPriorities form.
  out.Repeated(store::kLegacyGroupCount, [&] {
    out.Link({Text::BbsPriorities, Text::BbsPrioritiesHelp}, FormId::BbsPriorities);
  });
  out.Repeated(store::kDriverOptionCount, [&] {
    out.BrowserChoice({Text::DriverOptionNumber, Text::BootOrderHelp}, store::kDriverOrder);
  });
  out.Separator();
  out.Heading(Text::BootOverride);
  // The override entries name the Boot form itself as their target, so following one opens no
  // other page.
  out.Repeated(store::kBootMenuEntryCount, [&] {
    out.Link({Text::BootOverride, Text::BootOverrideHelp}, FormId::Boot);
  });
}

}  // namespace

void WriteBootTab(FormWriter& out) {
  out.Form(FormId::Boot, Text::BootTab, [&] {
    out.Switch({Text::FastBoot, Text::FastBootHelp}, SETUP_FIELD(fast_boot), kOff);
    out.Link({Text::BootConfiguration, Text::BootConfigurationHelp}, FormId::BootConfiguration);
    out.Link({Text::Csm, Text::CsmHelp}, FormId::Csm);
    out.Link({Text::SecureBoot, Text::SecureBootHelp}, FormId::SecureBoot);
    out.Separator();
    WriteBootLists(out);
  });
  WriteBootConfigurationForm(out);
  WriteCsmForm(out);
  WriteSecureBootForm(out);
  out.Form(FormId::BbsPriorities, Text::BbsPriorities, [&] {
    // One question for each legacy device, all of them over the same order store.
    out.Repeated(store::kLegacyDeviceCount, [&] {
      out.BrowserChoice({Text::BootOptionNumber, Text::BbsPrioritiesHelp}, store::kLegacyDevOrder);
    });
  });
}

}  // namespace ovi::board
