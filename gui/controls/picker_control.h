#pragma once

#include <array>

#include "gui/controls/labeled_control.h"

namespace ovi {

class FreeLayout;
class PartButton;

// What the date and the time picker share. Closed it is one text. Enter opens it in place, as three columns of numbers
// between up and down buttons, above "Set" and "Cancel". It reports Tick with kPickerOpened and kPickerClosed; in
// between, Enter or "Set" commits the edited time record, and "Cancel" commits no value.
class PickerControl : public LabeledControl {
 public:
  static constexpr size_t kColumnCount = 3;
  using Numbers = std::array<int, kColumnCount>;

  bool IsOpen() const { return open_; }
  // What the columns show, left to right.
  const Numbers& GetNumbers() const { return numbers_; }

  void SetValue(ItemValue value) override;
  void SetState(ControlState state) override;
  void Press() override;
  void UpdateVisualState() override;

  bool HandleCommand(BrowserAction action) override;
  void OnClick(const PointerInfo&) override {}
  void OnPointerEnter(const PointerInfo&) override {}
  void OnPointerLeave(const PointerInfo&) override {}
  void OnReleaseElsewhere(const PointerInfo& pointer) override;
  void OnBlur() override;

 protected:
  struct ColumnRule {
    int first;
    int last;
    int digits;
  };

  explicit PickerControl(View& view);

  virtual Numbers ReadNumbers(const efi::Time& time) const = 0;
  virtual void WriteNumbers(efi::Time& time) const = 0;
  virtual ColumnRule GetRule(size_t column) const = 0;

 private:
  // In the order in which the panel places them.
  struct Parts {
    std::array<PartButton*, kColumnCount> up;
    std::array<LabelControl*, kColumnCount> columns;
    std::array<PartButton*, kColumnCount> down;
    PartButton* set;
    PartButton* cancel;
  };
  struct Size {
    int width;
    int height;
  };

  Parts BuildParts();
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;
  void LayOutPanel();

  void Close();
  void Step(size_t column, int direction);
  void ShowColumns();
  void CommitAndClose(ItemValue value);
  void Set();

  View& panel_;
  FreeLayout& layout_;
  const Parts parts_;
  ByLook<ImageSlot> up_images_;
  ByLook<ImageSlot> down_images_;
  ByLook<ImageSlot> set_images_;
  ByLook<ImageSlot> cancel_images_;
  Size column_size_;
  Size spin_button_size_;
  Numbers numbers_{};
  size_t column_ = 0;
  int closed_height_ = 0;
  bool open_ = false;
};

}  // namespace ovi
