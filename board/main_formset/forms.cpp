#include "board/main_formset/forms.h"

#include "board/main_formset/form_writer.h"
#include "resources/board_strings/advanced.h"
#include "resources/board_strings/common.h"
#include "resources/board_strings/tabs.h"

namespace ovi::board {
namespace {

// The root form is never shown. It links the tabs, and holds the questions behind the browser's own variables.
void WriteRootForm(FormWriter& out) {
  out.Form(FormId::Root, Text::FormsetTitle, [&] {
    out.Link({Text::FavoritesTab}, FormId::Favorites);
    out.Link({Text::MainTab}, FormId::Main);
    out.Link({Text::OverclockingTab}, FormId::Overclocking);
    out.Link({Text::AdvancedTab}, FormId::Advanced);
    out.Link({Text::MonitorTab}, FormId::Monitor);
    out.Link({Text::BootTab}, FormId::Boot);
    out.Link({Text::ToolTab}, FormId::Tool);
    out.Link({Text::ExitTab}, FormId::Exit);
    out.Link({Text::Service}, FormId::Service);

    using namespace store;
    for (const FormVariable* counter :
         {&kLanguageCodes, &kBootOptionCount, &kBootMenuEntryCount, &kDriverOptionCount, &kLegacyGroupCount,
          &kLegacyDeviceCount, &kDriveSecurity, &kDynamicPageCount, &kDriverHealthCount, &kDriverHealthControllerCount,
          &kPresets, &kSetupAction, &kLaunchShell}) {
      out.Hidden(FirstWord(*counter));
    }
    out.Hidden({&kSystemAccess});
  });
}

// Set apart from the tabs: it holds the kinds of question that only the text-mode pages can edit.
void WriteServiceForm(FormWriter& out) {
  out.Form(FormId::Service, Text::Service, [&] {
    out.Order({Text::DisplayOrder, Text::DisplayOrderHelp}, BOARD_FIELD(display_order),
              {{Text::DisplayCard, 1}, {Text::DisplayHdmi, 2}, {Text::DisplayDvi, 3}});
    out.ifr().ResetButton(Text::ResetForm, Text::Empty, 0);
  });
}

}  // namespace

MainForms BuildMainForms() {
  FormWriter out;
  WriteRootForm(out);
  out.Form(FormId::Favorites, Text::FavoritesTab, [] {});
  WriteMainTab(out);
  WriteOverclockingTab(out);
  WriteAdvancedTab(out);
  WriteMonitorTab(out);
  WriteBootTab(out);
  WriteToolTab(out);
  WriteExitTab(out);
  WriteServiceForm(out);
  return out.Finish();
}

}  // namespace ovi::board
