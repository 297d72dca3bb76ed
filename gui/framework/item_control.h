#pragma once

#include <initializer_list>
#include <memory>

#include "gui/framework/item_style.h"
#include "gui/framework/item_value.h"
#include "gui/framework/styled_control.h"
#include "platform/uefi/text_input.h"

namespace ovi {

// The base of every control and container that a page table can ask for: styled by properties, given a value and its
// limits by its item, and reporting the user's actions back to it.
class ItemControl : public StyledControl {
 public:
  explicit ItemControl(View& view);
  ~ItemControl() override;

  ItemControl* AsItemControl() final { return this; }
  // Where the controls of the item's children are built.
  virtual View& GetContentView() { return GetInnerView(); }

  // Three passes: the base takes the whole list, then the class sees each record in ApplyProperty, then
  // OnPropertiesApplied runs. Nothing of the list is referred to afterwards.
  void ApplyProperties(PropertyList list);
  void ApplyProperties(std::initializer_list<PropertyRecord> list) { ApplyProperties(PropertyList(list)); }
  // A composite control styles its parts through this.
  ItemStyle& GetStyle() { return style_; }
  const ItemStyle& GetStyle() const { return style_; }

  // The callback stands for the bound item: a control without one reports nothing.
  void SetCallback(ItemCallback callback) { callback_ = std::move(callback); }
  bool HasCallback() const { return static_cast<bool>(callback_); }

  // The item gives these in this order.
  virtual void SetQuestionInfo(QuestionInfo info) { question_info_ = std::move(info); }
  virtual void SetValueType(ValueTypeCode type) { value_type_ = type; }
  virtual void SetValue(ItemValue value) { value_ = std::move(value); }
  void SetFocusable(bool focusable) { GetView().SetFocusable(focusable); }
  // Hidden hides the view; only Normal enables it.
  virtual void SetState(ControlState state);
  // Enters a focusable view in the focus order, or brings its entry up to date with the state.
  void RegisterFocusable();

  const QuestionInfo& GetQuestionInfo() const { return question_info_; }
  ValueTypeCode GetValueType() const { return value_type_; }
  const ItemValue& GetValue() const { return value_; }
  ControlState GetState() const { return state_; }
  // Neither grayed nor hidden.
  bool IsActive() const { return state_ == ControlState::Normal; }
  bool IsHovered() const { return hovered_; }
  bool IsFocused() const { return focused_; }
  // The focus is here, or would come back here on entering the focus scope around the control.
  bool IsInFocusChain() const { return GetView().GetHasFocus(); }

  // Marks for the page's use. The classes that heed them take the grayed look at the next UpdateVisualState: a button
  // when it is selected, an image button or a check box when it is marked.
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }
  bool IsMarked() const { return marked_; }
  void SetMarked(bool marked) { marked_ = marked; }

  Look GetLook() const;
  // Shows the present look. The base sets the frame's colours; a colour that the look lacks stays as it is.
  virtual void UpdateVisualState();
  // What Enter or a click does.
  virtual void Press() {}
  // The controls of the item's children have all been built and arranged in the content view.
  virtual void OnContentBuilt() {}

  // The first four keep the marks and tell the container; none of them changes the look.
  void OnPointerEnter(const PointerInfo& pointer) override;
  void OnPointerLeave(const PointerInfo& pointer) override;
  void OnFocus() override;
  void OnBlur() override;
  // Turns the arrow, page, Tab, Home and End keys into container events.
  bool HandleCommand(BrowserAction action) override;
  // Passes Focus, Blur and RevealFocused up, and drops the rest.
  void OnCommand(ContainerEvent event) override;

 protected:
  virtual void ApplyProperty(const PropertyRecord&) {}
  virtual void OnPropertiesApplied() {}

  // Reports to the item and returns its answer. A control that has been taken off the screen's tree, perhaps by an
  // earlier report of the same key or click, reports nothing more.
  ItemReport Notify(ItemReport report);
  ItemReport Notify(ItemEvent event, ItemValue value = {}) { return Notify({event, std::move(value)}); }
  // The usual form: only while the view is focusable.
  void NotifyIfFocusable(ItemEvent event, ItemValue value = {});

  // For a class that keeps a mark without telling its container.
  void SetHovered(bool hovered) { hovered_ = hovered; }
  void SetFocused(bool focused) { focused_ = focused; }

  // The handlers that most classes want: the base's, then UpdateVisualState. Those for the pointer return false, having
  // done nothing, when the control is not active or the pointer had entered already.
  void OnFocusAndRedraw();
  void OnBlurAndRedraw();
  bool OnPointerEnterAndRedraw(const PointerInfo& pointer);
  bool OnPointerLeaveAndRedraw(const PointerInfo& pointer);
  void SetStateAndRedraw(ControlState state);
  // Enter presses an active control; other keys go to the base.
  bool ActivateOnEnter(BrowserAction action);
  void ClickUnlessInactive();

  // Of the key being handled. A printable key has no scan code.
  char16_t GetLastKeyChar() const;
  efi::ScanCode GetLastKeyScan() const;

  // Scrolls `content` so that its descendant `anchor` comes to lie `offset` pixels inside an edge of `viewport`: over
  // 100 ms, or vertically and at once.
  void LayoutPlaceAtOffset(View& content, const View& anchor, const View& viewport, int offset, Orientation axis,
                           Edge edge);
  void LayoutPlaceAfterSibling(View& content, const View& anchor, const View& viewport, int offset, Edge edge);
  // Jumps to the end of such a scroll, so that positions can be relied on.
  void FinishScrolling();

 private:
  struct Scroll;

  void ApplyToView(const PropertyRecord& record);
  void ShowCursor(uint16_t image);

  ItemStyle style_;
  ItemCallback callback_;
  QuestionInfo question_info_;
  ItemValue value_;
  std::unique_ptr<Scroll> scroll_;
  ValueTypeCode value_type_ = ValueTypeCode::None;
  ControlState state_ = ControlState::Normal;
  bool hovered_ = false;
  bool focused_ = false;
  bool selected_ = false;
  bool marked_ = false;
};

// The key that ItemControl::HandleCommand turns into this event, if any.
std::optional<BrowserAction> ActionOfNavigationEvent(ContainerEvent event);

// The view's control as an item control, or null. The view may be null too.
inline ItemControl* ItemControlOf(const View* view) {
  return view && view->GetControl() ? view->GetControl()->AsItemControl() : nullptr;
}

}  // namespace ovi
