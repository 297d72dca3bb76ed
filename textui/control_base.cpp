#include "textui/control_base.h"

#include "core/forms/conditions.h"

namespace ovi {

Status ControlBase::Initialize(const ControlRecord& control) {
  if (!control.opcode || !control.flags.Has(ControlFlag::Visible)) return Status::Unsupported;
  control_ = control;
  return Status::Success;
}

void ControlBase::SetPosition(size_t column, size_t row) {
  area_.column = column;
  area_.row = row;
}

void ControlBase::SetSize(size_t width, size_t height) {
  area_.width = width;
  area_.height = height;
}

void ControlBase::SetAttributes(TextAttribute foreground, TextAttribute background) {
  if (foreground != 0) foreground_ = foreground;
  if (background != 0) background_ = background;
}

Status ControlBase::SetFocusIfShown(bool focused) {
  if (focused && control_ && CheckControlCondition(*control_) != ConditionResult::Shown) return Status::Unsupported;
  focused_ = focused;
  return Status::Success;
}

void ControlBase::MarkDirty() const {
  if (area_.height > 0) TextMarkRowsDirty(area_.row, area_.row + area_.height - 1);
}

}  // namespace ovi
