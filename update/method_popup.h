#pragma once

#include "gui/frontend/items/page.h"

namespace ovi {

// Asks whether the new firmware is to come from a drive or from the Internet. A first click selects a method; a second
// one, or "Next", goes on with it.
class FlashMethodPopup final : public PopupPage {
 public:
  explicit FlashMethodPopup(SetupRun& run) : PopupPage(run) {}

  void Open();

 private:
  enum class Method { None, Storage, Internet };

  void OnMethodPressed(Method method);
  void Select(Method method);
  void FlashMethodNext();

  Method selection_ = Method::None;
};

}  // namespace ovi
