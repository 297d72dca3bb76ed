#pragma once

#include <span>
#include <string>

#include "gui/frontend/items/page.h"

namespace ovi {

// A title and a message above a list of changed settings, with Cancel below it.
class ChangeListPopup : public PopupPage {
 protected:
  using PopupPage::PopupPage;

  // With `on_ok` there is an Ok button too, which then has the focus.
  void ShowChanges(StringToken title, StringToken message, std::span<const std::u16string> lines,
                   std::function<void()> on_ok = nullptr);
};

// What the last reviewed save changed.
class LastModifiedPopup final : public ChangeListPopup {
 public:
  explicit LastModifiedPopup(SetupRun& run) : ChangeListPopup(run) {}

  void Open();
};

}  // namespace ovi
