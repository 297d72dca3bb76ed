#include "gui/frontend/language/language_popup.h"

#include "core/languages.h"
#include "core/variables/variable_cache.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/boxes.h"
#include "resources/strings/frontend.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

enum class Id { List };

constexpr int kGapBelowButton = 3;
// The language variable is read and written as a position in the language list.
constexpr size_t kPositionWidth = sizeof(uint16_t);

// The root covers the screen, so that a click beside the list closes it and reaches nothing else.
constexpr ItemSpec kLanguagePopup = {.type = Popup,
                                     .style = {theme::kFullScreen},
                                     .children = {{.type = ListBox,
                                                   .id = Id::List,
                                                   .style = {theme::kListBox,
                                                             Size(250, 300),
                                                             {Property::OutlineColor, theme::kAccent},
                                                             {Property::EntryTextColor, theme::kBright},
                                                             {Property::EntryHeight, 32},
                                                             {Property::SizeToEntries, false},
                                                             {Property::CancelOnReleaseElsewhere, true}}}}};

std::vector<ItemText> LanguageNames() {
  std::vector<ItemText> names;
  for (const LanguageEntry& language : Languages()) names.emplace_back(language.name);
  return names;
}

}  // namespace

void LanguagePopup::Open(const ItemNode& button) {
  const kit::IntRect anchor = button.view()->GetBounds();
  const uint64_t current = VarGetNumber(VariableIndex::Language, 0, kPositionWidth).value_or(0);

  Build(kLanguagePopup);
  ItemNode& list = item(Id::List);
  list.SetOptions(LanguageNames())
      .SetValue(current < Languages().size() ? current : 0)
      .OnChoice([this](uint64_t index) { Choose(index); });
  Show();
  list.view()->SetPosition({anchor.left, anchor.bottom + run().app().ScaleY(kGapBelowButton)});
}

void LanguagePopup::Choose(uint64_t index) {
  if (Failed(VarSetNumber(VariableIndex::Language, 0, kPositionWidth, index))) {
    run().Get<ConfirmBox>().ShowMessageBox(StringId::Error, StringId::ValueRefused);
    return;
  }
  run().AdoptCachedLanguage();
  // The user is done with the button, so the page takes the focus back to its settings.
  display().current_page()->Show();
}

}  // namespace ovi
