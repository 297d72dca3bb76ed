#pragma once

#include "gui/frontend/items/page.h"

namespace ovi {

// Sets the real-time clock. Its fields follow the clock until the user starts on one of them.
class DateTimePopup final : public PopupPage {
 public:
  explicit DateTimePopup(SetupRun& run) : PopupPage(run) {}

  void Open();

 private:
  void OnTick() override;

  template <typename Number>
  void BindField(ItemId id, Number efi::Time::*field, uint64_t minimum, std::function<uint64_t()> maximum);
  void ReadClock();
  void Save();

  efi::Time time_{};
  bool follows_clock_ = false;
};

}  // namespace ovi
