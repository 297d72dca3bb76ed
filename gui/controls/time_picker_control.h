#pragma once

#include "gui/controls/picker_control.h"

namespace ovi {

// Edits a time of day as hour, minute and second.
class TimePickerControl final : public PickerControl {
 public:
  static constexpr ClassTag kClassTag{u"TimePickerControl"};

  explicit TimePickerControl(View& view);

 private:
  Numbers ReadNumbers(const efi::Time& time) const override;
  void WriteNumbers(efi::Time& time) const override;
  ColumnRule GetRule(size_t column) const override;
};

}  // namespace ovi
