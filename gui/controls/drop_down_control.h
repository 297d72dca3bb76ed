#pragma once

#include <vector>

#include "gui/controls/labeled_control.h"

namespace ovi {

class ListBoxControl;
class PartButton;

// The value control of a one-of question: the chosen option and an arrow, with a list that opens below or above. It
// commits the index of the option that the user chooses, and shows it once the item has given it back.
class DropDownControl final : public LabeledControl {
 public:
  static constexpr ClassTag kClassTag{u"DropDownControl"};

  explicit DropDownControl(View& view);
  ~DropDownControl() override;

  bool IsOpen() const { return open_; }
  // Made when it is first needed: a form has many drop-downs, and the user opens few of them.
  ListBoxControl& GetList();
  void OpenList();
  void CloseList();

  void SetQuestionInfo(QuestionInfo info) override;
  void SetValueType(ValueTypeCode type) override;
  void SetValue(ItemValue value) override;
  void SetState(ControlState state) override;
  void Press() override;
  void UpdateVisualState() override;

  bool HandleCommand(BrowserAction action) override;
  void OnCommand(ContainerEvent) override {}
  void OnClick(const PointerInfo&) override { ClickUnlessInactive(); }
  void OnReleaseElsewhere(const PointerInfo& pointer) override;
  void OnBlur() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  void ShowOption(const OptionList& options, size_t index);
  void SetReadOnly(bool read_only);
  int FindListY() const;
  void OnListAction(ItemReport& report);
  ListBoxControl& MakeList();

  PartButton& button_;
  ListBoxControl* list_ = nullptr;
  // The page's settings of the list, kept until it is made. They are numbers and colours only.
  std::vector<PropertyRecord> list_records_;
  // The option of the value, as the list selects it.
  size_t selected_ = 0;
  // From an option's markup; they hold in every look but the grayed one.
  kit::Color markup_text_color_ = 0;
  kit::Color markup_fill_color_ = 0;
  bool open_ = false;
  bool read_only_ = false;
  bool flips_upward_ = true;
};

}  // namespace ovi
