#include "board/main_formset/form_writer.h"
#include "resources/board_strings/common.h"
#include "resources/board_strings/main.h"
#include "resources/board_strings/tabs.h"

namespace ovi::board {
namespace {

constexpr uint16_t kMinPasswordLength = 3;
// A drive's password is removed by setting an empty one.
constexpr uint16_t kMayBeEmpty = 0;

#define DRIVE_FIELD(member) OVI_FIELD(kDriveSecurity, efi::DriveSecurityItem, member)

// A password is scrambled to its full length, so any part of it tells whether there is one.
constexpr Field SampleOf(Field password) { return {password.store, password.offset + 2, sizeof(uint64_t)}; }

void WriteSecurityForm(FormWriter& out) {
  out.Form(FormId::Security, Text::Security, [&] {
    out.Heading(Text::PasswordStatus);
    out.State(Text::AdministratorPassword, SampleOf(kAdministratorPassword), Text::NotInstalled, Text::Installed);
    out.State(Text::UserPassword, SampleOf(kUserPassword), Text::NotInstalled, Text::Installed);
    out.Separator();
    out.Password({Text::AdministratorPassword, Text::AdministratorPasswordHelp}, kAdministratorPassword,
                 kMinPasswordLength);
    out.Password({Text::UserPassword, Text::UserPasswordHelp}, kUserPassword, kMinPasswordLength);
    out.ShownIf(!Is(FirstWord(store::kDriveSecurity), 0), [&] {
      out.Separator();
      out.Heading(Text::DriveSecurity);
    });
    out.Repeated(store::kDriveSecurity, [&] {
      out.Link({Text::DriveSecurity, Text::DriveSecurityHelp}, FormId::DriveSecurity, question::kDrive);
    });
    out.Hidden(SampleOf(kAdministratorPassword));
    out.Hidden(SampleOf(kUserPassword));
  });
}

void WriteDriveSecurityForm(FormWriter& out) {
  const std::pair<StringToken, Field> states[] = {{Text::DriveSupported, DRIVE_FIELD(supported)},
                                                  {Text::DriveEnabled, DRIVE_FIELD(enabled)},
                                                  {Text::DriveLocked, DRIVE_FIELD(locked)},
                                                  {Text::DriveFrozen, DRIVE_FIELD(frozen)}};
  out.Form(FormId::DriveSecurity, Text::DriveSecurity, [&] {
    for (const auto& [prompt, field] : states) out.State(prompt, field, Text::No, Text::Yes);
    out.Separator();
    out.GrayedIf(Is(DRIVE_FIELD(supported), 0) || Is(DRIVE_FIELD(frozen), 1), [&] {
      out.Password({Text::DriveUserPassword, Text::DrivePasswordHelp}, DRIVE_FIELD(user_password), kMayBeEmpty);
      out.Password({Text::DriveMasterPassword, Text::DrivePasswordHelp}, DRIVE_FIELD(master_password), kMayBeEmpty);
    });
    for (const auto& state : states) out.Hidden(state.second);
  });
}

}  // namespace

void WriteMainTab(FormWriter& out) {
  out.Form(FormId::Main, Text::MainTab, [&] {
    out.Heading(Text::BiosInformation);
    out.Fact(Text::BiosVersion, Text::BiosVersionValue);
    out.Fact(Text::BuildDate, Text::BuildDateValue);
    out.Fact(Text::Processor, Text::ProcessorValue);
    out.Fact(Text::TotalMemory, Text::TotalMemoryValue);
    out.State(Text::AccessLevel, {&store::kSystemAccess}, Text::Administrator, Text::User);
    out.Separator();
    out.Repeated(store::kLanguageCodes, [&] {
      out.BrowserChoice({Text::SystemLanguage, Text::SystemLanguageHelp}, store::kLanguage);
    });
    out.ifr().Date({Text::SystemDate, Text::SystemDateHelp, question::kDate}, efi::IfrClockStorage::RealTimeClock);
    out.ifr().Time({Text::SystemTime, Text::SystemTimeHelp, question::kTime}, efi::IfrClockStorage::RealTimeClock);
    out.Line({Text::AssetTag, Text::AssetTagHelp}, BOARD_FIELD(asset_tag));
    out.Link({Text::Security, Text::SecurityHelp}, FormId::Security);
  });
  WriteSecurityForm(out);
  WriteDriveSecurityForm(out);
}

}  // namespace ovi::board
