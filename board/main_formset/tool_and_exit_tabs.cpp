#include "board/main_formset/form_writer.h"
#include "resources/board_strings/exit.h"
#include "resources/board_strings/overclocking.h"
#include "resources/board_strings/tabs.h"
#include "resources/board_strings/tools.h"

namespace ovi::board {

void WriteToolTab(FormWriter& out) {
  out.Form(FormId::Tool, Text::ToolTab, [&] {
    out.Command({Text::FlashUtility, Text::FlashUtilityHelp}, ConfirmAction::EnterFlashUtility);
    out.Link({Text::SpdInformation, Text::SpdInformationHelp}, FormId::MemoryModules);
    out.ifr().Action({.prompt = Text::OcProfile,
                      .help = Text::OcProfileHelp,
                      .id = question::kOcProfile,
                      .flags = efi::IfrQuestion::kCallback});
    out.Switch({Text::OnScreenKeyboard, Text::OnScreenKeyboardHelp}, BOARD_FIELD(on_screen_keyboard), kOff);
  });
  out.Form(FormId::MemoryModules, Text::SpdInformation, [&] {
    for (const StringToken slot : {Text::SlotA, Text::SlotB}) {
      out.Heading(slot);
      out.Fact(Text::ModuleSize, Text::ModuleSizeValue);
      out.Fact(Text::ModuleSpeed, Text::Ddr2666);
      out.Fact(Text::DramVoltage, Text::Volts120);
    }
  });
}

void WriteExitTab(FormWriter& out) {
  out.Form(FormId::Exit, Text::ExitTab, [&] {
    out.Command({Text::LoadDefaults, Text::LoadDefaultsHelp}, ConfirmAction::OptimizedDefaults);
    out.Command({Text::SaveAndReset, Text::SaveAndResetHelp}, ConfirmAction::SaveAndReset);
    out.Command({Text::DiscardAndExit, Text::DiscardAndExitHelp}, ConfirmAction::ExitWithoutSaving);
    out.Separator();
    out.Command({Text::SaveChanges, Text::SaveChangesHelp}, ConfirmAction::Save);
    out.Command({Text::DiscardChanges, Text::DiscardChangesHelp}, ConfirmAction::PreviousValues);
    out.Command({Text::SaveUserDefaults, Text::UserDefaultsHelp}, ConfirmAction::SaveUserDefaults);
    out.Command({Text::RestoreUserDefaults, Text::UserDefaultsHelp}, ConfirmAction::RestoreUserDefaults);
    out.Separator();
    out.Command({Text::LaunchShell, Text::LaunchShellHelp}, store::kLaunchShell, 1, question::kLaunchShell);
    out.ifr().Action({.prompt = Text::StartMenu,
                      .help = Text::StartMenuHelp,
                      .id = question::kStartMenu,
                      .flags = efi::IfrQuestion::kCallback});
  });
}

}  // namespace ovi::board
