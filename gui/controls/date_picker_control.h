#pragma once

#include "gui/controls/picker_control.h"

namespace ovi {

// Edits a date as day, month and year.
class DatePickerControl final : public PickerControl {
 public:
  static constexpr ClassTag kClassTag{u"DatePickerControl"};

  explicit DatePickerControl(View& view);

 private:
  Numbers ReadNumbers(const efi::Time& time) const override;
  void WriteNumbers(efi::Time& time) const override;
  ColumnRule GetRule(size_t column) const override;
};

}  // namespace ovi
