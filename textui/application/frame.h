#pragma once

#include <memory>
#include <vector>

#include "textui/application/host.h"
#include "textui/application/layout.h"

namespace ovi::text {

// The frame that holds a form's rows: it stacks those that their conditions show, scrolls them and moves the focus.
class Frame final : public TextObject {
 public:
  Frame(const FrameLayoutEntry& layout, Browser& browser) : layout_(layout), browser_(browser) {}

  // A record of a type that has no row adds none.
  void FrameAddControls(const ControlRecord& record);
  void Add(std::unique_ptr<ControlBase> control);

  Status Draw() override;
  Status HandleAction(ActionObject& action) override;

  // Null when no row takes the focus.
  const ControlBase* focused() const { return focused_ ? controls_[*focused_].get() : nullptr; }
  void FocusFirst();
  // Stays put when no such question can take the focus.
  void FocusQuestion(uint16_t question_id);

 private:
  struct Row {
    size_t control;
    size_t top;
    size_t height;
  };

  size_t RowWidth() const;
  std::vector<Row> ShownRows() const;
  bool Focus(size_t index);
  bool MoveFocus(bool down);
  void MoveFocusBy(bool down, size_t lines);
  void ScrollToFocus(const std::vector<Row>& rows, size_t total_height);
  void DrawScrollBar(size_t total_height) const;

  const FrameLayoutEntry& layout_;
  Browser& browser_;
  std::vector<std::unique_ptr<ControlBase>> controls_;
  std::optional<size_t> focused_;
  size_t first_line_ = 0;
};

}  // namespace ovi::text
