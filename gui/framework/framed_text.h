#pragma once

#include <string_view>

#include "gui/framework/control.h"

namespace ovi {

class LabelControl;

// The tooltip: a box that fits itself around a wrapped text. It starts hidden.
class FramedText final : public Control {
 public:
  explicit FramedText(View& view);

  // The text wraps at the width that the frame has at this moment.
  void SetText(std::u16string_view text);
  LabelControl& GetLabel() const { return label_; }

  void OnWidthChanged() override;

 private:
  LabelControl& label_;
};

}  // namespace ovi
