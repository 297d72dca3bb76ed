#pragma once

#include <vector>

#include "gui/framework/item_control.h"

namespace ovi {

class ListEntryControl;
class ScrollingListBody;

// The options of a one-of question as a scrolling list in a frame. The keys move a highlight; Enter or a click commits
// the option's index, and Esc reports Cancel.
class ListBoxControl final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"ListBoxControl"};
  static constexpr size_t kMaxVisibleRows = 10;

  explicit ListBoxControl(View& view);

  size_t GetEntryCount() const { return entry_count_; }
  // The option of the value, and the one under the highlight.
  size_t GetSelectedIndex() const { return selected_; }
  size_t GetCurrentIndex() const { return current_; }
  // Empty until the list is first shown with its present options.
  std::span<ListEntryControl* const> GetEntries() const { return entries_; }

  // Highlights the selected entry and scrolls it into sight, whether or not the list has the focus.
  void HighlightSelection();
  // '+' and '-': selects and commits the next or the previous option, going round at the ends.
  void StepSelection(BrowserAction action);

  View& GetContentView() override { return entries_view_; }
  void SetQuestionInfo(QuestionInfo info) override;
  void SetValue(ItemValue value) override;
  void SetState(ControlState state) override;

  bool HandleCommand(BrowserAction action) override;
  void OnClick(const PointerInfo&) override {}
  void OnReleaseElsewhere(const PointerInfo& pointer) override;
  void OnFocus() override;
  void OnBlur() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  int GetBorder() const { return GetFrame().inset + 1; }
  void BuildEntriesIfShown();
  // False when the list is hidden, and so stays empty.
  bool ReplaceEntries();
  ListEntryControl& AddEntry(size_t index, std::u16string_view option);
  void FitHeightToEntries();

  void SetHighlightShown(bool shown);
  void SetCurrent(size_t index);
  enum class Scrolling : uint8_t { Smooth, AtOnce };
  void MoveTo(size_t index, Scrolling scrolling);
  bool SticksOut(size_t index, Edge edge) const;
  size_t FindKeyTarget(BrowserAction action) const;

  ScrollingListBody& body_;
  View& entries_view_;
  std::vector<ListEntryControl*> entries_;
  // 0 stands for the list's own colour.
  ByLook<kit::Color> entry_text_color_;
  ByLook<kit::Color> entry_background_color_;
  int entry_height_ = 0;
  size_t entry_count_ = 0;
  size_t selected_ = 0;
  size_t current_ = 0;
  bool entries_stale_ = false;
  bool highlight_shown_ = false;
  bool sizes_to_entries_ = true;
  bool cancels_on_release_elsewhere_ = false;
};

}  // namespace ovi
