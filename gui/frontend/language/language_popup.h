#pragma once

#include "gui/frontend/items/page.h"

namespace ovi {

// The list of the platform's languages. A choice is stored at once, without a save.
class LanguagePopup final : public PopupPage {
 public:
  explicit LanguagePopup(SetupRun& run) : PopupPage(run) {}

  // Drops the list down from a button of the page that is shown.
  void Open(const ItemNode& button);

 private:
  void Choose(uint64_t index);
};

}  // namespace ovi
