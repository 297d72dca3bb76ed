#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/model/records.h"
#include "textui/text_object.h"
#include "textui/text_screen.h"

namespace ovi {

// The frames of a text-mode page.
enum class FrameKind : uint8_t { Controls = 0, Title = 1, Help = 2, KeyHelp = 3, MenuStrip = 4, Footer = 5 };

// A text object with a place, colours and possibly the focus. Most stand for a statement of a form.
class ControlBase : public TextObject {
 public:
  // Binds the control to a statement. Unsupported for a record that is not to be shown.
  virtual Status Initialize(const ControlRecord& control);

  virtual Status SetFocus(bool) { return Status::Unsupported; }
  // The rows that the control needs at the given width.
  virtual size_t HeightFor(size_t) const { return 1; }

  void SetPosition(size_t column, size_t row);
  void SetSize(size_t width, size_t height);
  // Zero keeps that half as it is.
  void SetAttributes(TextAttribute foreground, TextAttribute background);
  void SetFrameKind(FrameKind kind) { frame_kind_ = kind; }

  // Null for a control that stands for no statement.
  const ControlRecord* control() const { return control_ ? &*control_ : nullptr; }
  const CellRect& area() const { return area_; }
  TextAttribute attribute() const { return foreground_ | background_; }
  bool focused() const { return focused_; }
  bool editing() const { return editing_; }

 protected:
  // SetFocus for the controls that take the focus only while their conditions show them.
  Status SetFocusIfShown(bool focused);
  void MarkDirty() const;

  std::optional<ControlRecord> control_;
  CellRect area_;
  TextAttribute foreground_ = 0;
  TextAttribute background_ = 0;
  FrameKind frame_kind_ = FrameKind::Controls;
  bool focused_ = false;
  bool editing_ = false;
};

}  // namespace ovi
