#pragma once

#include <optional>

#include "base/secret.h"
#include "gui/controls/control_host.h"
#include "gui/controls/labeled_control.h"
#include "gui/controls/numeric_range.h"

namespace ovi {

// A one-line field for a number, a string or a password. It reports Edited as keys change the text, and commits the
// value on Enter once it is within the question's limits. A password stays with the item: each of its keys is reported
// under the key's action, with the character as the value.
class EditBoxControl final : public LabeledControl {
 public:
  static constexpr ClassTag kClassTag{u"EditBoxControl"};
  // What an item answers, besides 0, to refuse a character of a password.
  static constexpr char16_t kRefusedCharacter = 0x2000;

  EditBoxControl(View& view, ControlHost& host);

  // Takes the limits from the question info, which must have been given before.
  void SetValueType(ValueTypeCode type) override;
  void SetValue(ItemValue value) override;
  void UpdateVisualState() override;

  bool HandleCommand(BrowserAction action) override;
  void OnClick(const PointerInfo& pointer) override;
  void OnReleaseElsewhere(const PointerInfo& pointer) override;
  void OnBlur() override;

  // What leaving the field does to an edit in progress: with Property::ImmediateCommit, it is committed.
  void CommitOnLeaving();

 private:
  void ApplyProperty(const PropertyRecord& record) override;

  bool IsPassword() const { return GetValueType() == ValueTypeCode::Password; }
  bool IsEditable() const { return has_value_ && length_.maximum_length != 0 && IsActive(); }
  void ShowEditText();
  void SetBothTexts(std::u16string_view text);
  void RestoreCommittedText();

  bool OnEnter();
  bool OnStepKey(BrowserAction action);
  bool OnBackspace();
  bool OnSpace();
  bool OnCharacter(BrowserAction action);
  std::optional<char16_t> OfferToItem(BrowserAction action, char16_t character);
  bool FitsNumber(char16_t character) const;

  void Commit();
  void CommitNumber();
  void CommitString();
  void CloseInputPanel();

  ControlHost& host_;
  // Of the last accepted value, and as it is being typed.
  SecretText committed_text_;
  SecretText edit_text_;
  TextBounds length_;
  std::optional<NumericRange> range_;
  bool has_value_ = false;
  bool edited_ = false;
  // The first key replaces the whole text, and stepping or leaving the field commits.
  bool commits_immediately_ = false;
  bool types_step_keys_ = false;
  bool commits_password_ = false;
};

}  // namespace ovi
